// Screen tests: GoogleTest inside a QApplication (run with QT_QPA_PLATFORM=offscreen).
#include "setup/traducao.h"
#include "transfers/tela_leilao.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <gtest/gtest.h>

namespace {

// Many days that the flow tests play bring questions to the coach at the computer: an auction before the
// coaches' turns, an offer for a player or a loan request on the main screen, the offer of pre-season
// friendlies once a world is built. A test that does not answer them itself gets the coach who wants none
// of it: he bids nothing and says "Não". The suites about those screens answer them themselves.
void tecnico_que_recusa_tudo() {
    const auto* teste = ::testing::UnitTest::GetInstance()->current_test_info();
    if (!teste) return;
    const bool proprios_leiloes = std::strcmp(teste->test_suite_name(), "venda") == 0;
    const bool proprias_propostas = std::strcmp(teste->test_suite_name(), "propostas") == 0;
    const bool proprios_amistosos = std::strcmp(teste->test_suite_name(), "amistosos_ui") == 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible()) continue;
        if (auto* tela = qobject_cast<tela_leilao*>(w); tela && !proprios_leiloes) {
            auto* lance = tela->findChild<QLineEdit*>(QStringLiteral("lance"));
            auto* ofertar = tela->findChild<QPushButton*>(QStringLiteral("ofertar"));
            // A bidder's turn: the field is cleared for him and open.
            if (!lance || !ofertar || !lance->isEnabled() || !lance->text().isEmpty()) continue;
            lance->setText(QStringLiteral("0"));
            ofertar->click();
        } else if (!proprias_propostas && (w->objectName() == QStringLiteral("dialogo_proposta_compra") ||
                                           w->objectName() == QStringLiteral("dialogo_proposta_emprestimo"))) {
            if (auto* nao = w->findChild<QPushButton*>(QStringLiteral("nao"))) nao->click();
        } else if (!proprios_amistosos && w->objectName() == QStringLiteral("pergunta_amistosos")) {
            if (auto* nao = w->findChild<QPushButton*>(QStringLiteral("nao"))) nao->click();
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    // The screens are tried on the smallest common laptop screen, 1366x768, not on the offscreen
    // platform's default 800x600 that no player has.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || qgetenv("QT_QPA_PLATFORM") == "offscreen") {
        const std::filesystem::path tela =
            std::filesystem::temp_directory_path() / "quintavo-testes-tela-1366x768.json";
        std::ofstream(tela) << R"({ "screens": [ { "name": "tela", "x": 0, "y": 0, "width": 1366, )"
                               R"("height": 768, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1 } ] })";
        qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + tela.string()).c_str());
    }
    QApplication app(argc, argv);
    prepara_idioma_e_cores(app);
    QTimer recusas;
    QObject::connect(&recusas, &QTimer::timeout, &tecnico_que_recusa_tudo);
    recusas.start(50);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
