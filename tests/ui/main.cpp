// Screen tests: GoogleTest inside a QApplication (run with QT_QPA_PLATFORM=offscreen).
#include "setup/traducao.h"
#include "transfers/tela_leilao.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <cstring>
#include <gtest/gtest.h>

namespace {

// The computer clubs' auctions come before the coaches' turns of many days that the flow tests play:
// there every coach at the computer bids nothing. The auction screen's own tests bid themselves.
void sem_lances_nos_leiloes() {
    const auto* teste = ::testing::UnitTest::GetInstance()->current_test_info();
    if (!teste || std::strcmp(teste->test_suite_name(), "venda") == 0) return;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* tela = qobject_cast<tela_leilao*>(w);
        if (!tela || !tela->isVisible()) continue;
        auto* lance = tela->findChild<QLineEdit*>(QStringLiteral("lance"));
        auto* ofertar = tela->findChild<QPushButton*>(QStringLiteral("ofertar"));
        // A bidder's turn: the field is cleared for him and open.
        if (!lance || !ofertar || !lance->isEnabled() || !lance->text().isEmpty()) continue;
        lance->setText(QStringLiteral("0"));
        ofertar->click();
    }
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    prepara_idioma_e_cores(app);
    QTimer leiloes;
    QObject::connect(&leiloes, &QTimer::timeout, &sem_lances_nos_leiloes);
    leiloes.start(50);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
