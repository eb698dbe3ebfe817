// The game's entry point.
//   --pasta DIR      game folder (clubs, pictures, sounds, saved games); by default a per-user folder filled
//                    from the default database that comes with the game the first time it runs
//   --semente N      fixed random seed (also QUINTAVO_SEMENTE)
//   --sair-apos MS   quit after MS milliseconds (scripts and tests open and close the game this way)
#include "fluxo/fluxo_jogo.h"
#include "persistence/lista_jogos.h"
#include "persistence/opcoes.h"
#include "setup/pasta_jogo.h"
#include "setup/sessao.h"
#include "setup/tela_inicial.h"
#include "setup/traducao.h"
#include "sound/tocador_qt.h"
#include "world/aleatorio.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;

struct argumentos {
    std::optional<QString> pasta;
    int sair_apos = -1; // ms; -1: run until the user quits
    QString erro;
};

argumentos le_argumentos(const QStringList& lista) {
    argumentos a;
    for (qsizetype i = 1; i < lista.size(); ++i) {
        const QString& arg = lista[i];
        auto valor = [&](const QString& nome) -> std::optional<QString> {
            if (arg.startsWith(nome + u'=')) return arg.mid(nome.size() + 1);
            if (arg == nome) {
                if (i + 1 < lista.size()) return lista[++i];
                a.erro = QStringLiteral("Falta o valor da opção %1.").arg(nome);
            }
            return std::nullopt;
        };
        if (auto v = valor(QStringLiteral("--pasta"))) {
            a.pasta = *v;
        } else if (auto v = valor(QStringLiteral("--sair-apos"))) {
            bool ok = false;
            const int ms = v->toInt(&ok);
            if (ok && ms >= 0)
                a.sair_apos = ms;
            else
                a.erro = QStringLiteral("Valor inválido para --sair-apos: %1").arg(*v);
        } else if (auto v = valor(QStringLiteral("--semente"))) {
            // read by semente_fixada
        }
    }
    return a;
}

fs::path caminho(const QString& texto) {
    return fs::path(texto.toStdU16String());
}

QString texto(const fs::path& p) {
    return QString::fromStdU16String(p.u16string());
}

// The game folder, filled from the default database when it is the per-user one; the message to show when
// it has no database.
fs::path escolhe_pasta(const argumentos& a, QString& aviso) {
    const fs::path base = caminho(QCoreApplication::applicationDirPath()) / "base";
    if (a.pasta) {
        const fs::path pasta = fs::absolute(caminho(*a.pasta));
        if (!tem_base_times(pasta))
            aviso =
                QStringLiteral("A pasta do jogo %1 não tem a base de times (a pasta \"teams\").\n\n"
                               "Clique em \"Restaurar base padrão\" na tela inicial para copiar a base "
                               "padrão para ela, indique com --pasta uma pasta que tenha a base, ou rode o "
                               "jogo sem --pasta para usar a base padrão.")
                    .arg(texto(pasta));
        return pasta;
    }
    const fs::path pasta = caminho(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
    const preparo_pasta r = prepara_pasta_jogo(pasta, base);
    if (r.estado == estado_pasta::sem_base)
        aviso =
            QStringLiteral("A base de times do jogo não foi encontrada.\n\n"
                           "A pasta do jogo %1 não tem a pasta \"teams\", e a base padrão que acompanha o "
                           "jogo (%2) não existe. Prepare o jogo com scripts/preparar.sh ou indique uma "
                           "pasta com a base usando --pasta.")
                .arg(texto(pasta), texto(base));
    else if (r.estado == estado_pasta::erro_copia)
        aviso = QStringLiteral("Não foi possível copiar a base padrão de %1 para %2:\n%3")
                    .arg(texto(base), texto(pasta), QString::fromStdString(r.erro));
    return pasta;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    prepara_idioma_e_cores(app);
    QApplication::setApplicationName(QStringLiteral("quintavo"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quintavo 2015"));

    const argumentos args = le_argumentos(QApplication::arguments());
    if (!args.erro.isEmpty()) {
        std::fputs(qUtf8Printable(args.erro + u'\n'), stderr);
        return 2;
    }

    sessao s;
    QString aviso;
    s.pasta = escolhe_pasta(args, aviso);
    // What saves and database writes cut off by a crash or a kill left behind.
    limpa_temporarios_jogo(s.pasta);
    s.base_padrao = caminho(QCoreApplication::applicationDirPath()) / "base";
    s.arquivo_opcoes = caminho_opcoes();
    const std::optional<std::uint64_t> semente = semente_fixada(argc, argv);
    s.semente = semente ? *semente : static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch());
    s.sons = som(std::make_unique<tocador_qt>());

    tela_inicial inicio(s);
    fluxo_jogo fluxo(s, &inicio);
    inicio.show();

    if (!aviso.isEmpty()) {
        // Shown from inside the event loop so that --sair-apos still closes everything.
        QTimer::singleShot(0, &inicio, [&inicio, aviso] {
            auto* caixa = new QMessageBox(QMessageBox::Warning, QStringLiteral("Quintavo 2015"), aviso,
                                          QMessageBox::Ok, &inicio);
            caixa->setObjectName(QStringLiteral("aviso_pasta"));
            caixa->setAttribute(Qt::WA_DeleteOnClose);
            caixa->open();
        });
    }
    if (args.sair_apos >= 0) QTimer::singleShot(args.sair_apos, &fluxo, &fluxo_jogo::sai);
    return QApplication::exec();
}
