// Qt's stock dialogs in the game: their buttons and captions in Brazilian Portuguese, and the colour
// chooser readable when the colour windows open it over their dark ground.
#include "../../database/ajuda_base.h"
#include "../foto.h"
#include "legibilidade.h"
#include "opcoes/amostra_cor.h"
#include "opcoes/dialogo_cores_time.h"
#include "opcoes/tela_cores_lista.h"
#include "setup/sessao.h"
#include "setup/traducao.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

bool tem_traducao() {
    return QFile::exists(arquivo_traducao_qt());
}

// Clicks `amostra` (which opens the system colour chooser, modal) and checks the chooser while it is
// open: readable, in Portuguese; then cancels it.
void verifica_escolhedor(QWidget& janela, const char* amostra, const QString& foto) {
    bool visto = false;
    QTimer::singleShot(0, &janela, [&] {
        auto* d = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr) << qPrintable(foto);
        visto = true;
        salva_foto(*d, foto);
        espera_legivel(*d, foto);
        if (tem_traducao()) {
            auto* botoes = d->findChild<QDialogButtonBox*>();
            ASSERT_NE(botoes, nullptr);
            EXPECT_EQ(botoes->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancelar"));
        }
        d->reject();
    });
    janela.findChild<amostra_cor*>(QString::fromLatin1(amostra))->click();
    EXPECT_TRUE(visto) << qPrintable(foto);
}

} // namespace

TEST(dialogos_padrao, botoes_e_perguntas_em_portugues) {
    if (!tem_traducao())
        GTEST_SKIP() << "Sem o arquivo de tradução do Qt (" << qPrintable(arquivo_traducao_qt())
                     << "): os diálogos do Qt ficam em inglês. Instale qt6-translations-l10n.";
    QDialogButtonBox botoes(QDialogButtonBox::Cancel | QDialogButtonBox::Yes | QDialogButtonBox::No |
                            QDialogButtonBox::Close);
    EXPECT_EQ(botoes.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancelar"));
    EXPECT_EQ(botoes.button(QDialogButtonBox::Yes)->text().remove(u'&'), QStringLiteral("Sim"));
    EXPECT_EQ(botoes.button(QDialogButtonBox::No)->text().remove(u'&'), QStringLiteral("Não"));
    EXPECT_EQ(botoes.button(QDialogButtonBox::Close)->text().remove(u'&'), QStringLiteral("Fechar"));

    QColorDialog cor;
    EXPECT_EQ(cor.windowTitle(), QStringLiteral("Selecionar cor"));
}

// "Cores do time" and "Cores de fundo da Lista" open the system colour chooser over their dark ground.
TEST(dialogos_padrao, escolhedor_de_cor_legivel_sobre_as_janelas_de_cores) {
    Mundo m;
    time_ t;
    t.nome.define("Clube Atlético Quintavo");
    m.times.push_back(t);
    dialogo_cores_time cores_time(m, 0);
    cores_time.show();
    verifica_escolhedor(cores_time, "cor_principal", QStringLiteral("escolhedor_cores_time"));

    pasta_temporaria pasta;
    sessao s;
    s.arquivo_opcoes = pasta.caminho() / "quintavo.ini";
    tela_cores_lista lista(s);
    lista.show();
    verifica_escolhedor(lista, "cor2", QStringLiteral("escolhedor_cores_lista"));
}
