#include "sound/tocador_qt.h"

#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

tocador_qt::tocador_qt() = default;
tocador_qt::~tocador_qt() = default;

bool tocador_qt::abre(const std::filesystem::path& arquivo, const std::string& alias) {
    const QString caminho = QString::fromStdString(arquivo.string());
    if (!QFileInfo(caminho).isReadable()) return false;
    auto efeito = std::make_unique<QSoundEffect>();
    // Decoding runs in the background; a file that turns out unplayable just stays silent.
    efeito->setSource(QUrl::fromLocalFile(caminho));
    efeitos_[alias] = std::move(efeito);
    return true;
}

void tocador_qt::toca(const std::string& alias) {
    const auto achado = efeitos_.find(alias);
    if (achado == efeitos_.end()) return;
    QSoundEffect& e = *achado->second;
    if (e.status() == QSoundEffect::Error) return;
    // A request while the sound still plays starts it again from its beginning.
    e.stop();
    e.play();
}
