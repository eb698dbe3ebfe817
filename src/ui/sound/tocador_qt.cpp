#include "sound/tocador_qt.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QSoundEffect>
#include <QThread>
#include <QUrl>

tocador_qt::tocador_qt() = default;

tocador_qt::~tocador_qt() {
    // Qt decodes the sounds on a loader thread of its own that outlives this object. Letting the
    // application close while a file is still loading races that thread against Qt's own teardown, so
    // wait (briefly) until every sound has finished loading, one way or the other.
    const QDeadlineTimer prazo(3000);
    auto carregando = [&] {
        for (const auto& [alias, efeito] : efeitos_)
            if (efeito->status() == QSoundEffect::Loading) return true;
        return false;
    };
    while (carregando() && !prazo.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
}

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
