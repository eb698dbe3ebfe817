/*
 * A dialog of check boxes, each bound by caixa to one bool inside the caller's opcoes_. A click
 * sets that bool and writes its key to the options file at once, so there is nothing to confirm or
 * cancel; Fechar only accepts. The dialog deletes itself on close, and the bound bools live in the
 * caller's object.
 */
#include "novo_jogo/tela_opcoes_extras.h"

#include "novo_jogo/tema_novo_jogo.h"
#include "setup/sessao.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

tela_opcoes_extras::tela_opcoes_extras(sessao& s, opcoes_& opcoes, QWidget* pai)
    : QDialog(pai), sessao_(s), op_(opcoes) {
    setObjectName(QStringLiteral("tela_opcoes_extras"));
    setWindowTitle(QStringLiteral("Opções extras"));
    setAttribute(Qt::WA_DeleteOnClose);
    setStyleSheet(folha_estilo_novo_jogo());

    auto* titulo = new QLabel(QStringLiteral("Opções extras"), this);
    titulo->setObjectName(QStringLiteral("subtitulo"));

    auto* primeira = new QGroupBox(QStringLiteral("Copas continentais"), this);
    auto* lp = new QVBoxLayout(primeira);
    // dt1 is the option config() later copies into continental_1a_temporada.
    lp->addWidget(caixa(QStringLiteral("Jogar na primeira temporada"), "caixa_dt1", op_.dt1, "dt1"));
    lp->addWidget(new QLabel(QStringLiteral("Usar grupos reais na primeira temporada:"), primeira));
    lp->addWidget(caixa(QStringLiteral("Na Libertadores"), "caixa_grl", op_.grl, "grl"));
    lp->addWidget(caixa(QStringLiteral("Na Liga dos Campeões da Europa"), "caixa_gre", op_.gre, "gre"));

    auto* ver = new QGroupBox(QStringLiteral("Sem times humanos ver jogos:"), this);
    auto* lv = new QVBoxLayout(ver);
    // The four ver4 entries, indices 0 to 3, are stored under keys ver41 to ver44.
    lv->addWidget(caixa(QStringLiteral("Libertadores"), "caixa_ver41", op_.ver4[0], "ver41"));
    lv->addWidget(caixa(QStringLiteral("Liga dos Campeões da Europa"), "caixa_ver42", op_.ver4[1], "ver42"));
    lv->addWidget(caixa(QStringLiteral("Liga Africana"), "caixa_ver43", op_.ver4[2], "ver43"));
    lv->addWidget(caixa(QStringLiteral("Liga Asiática"), "caixa_ver44", op_.ver4[3], "ver44"));

    auto* fechar = new QPushButton(QStringLiteral("Fechar"), this);
    fechar->setObjectName(QStringLiteral("fechar"));
    connect(fechar, &QPushButton::clicked, this, &QDialog::accept);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(fechar);

    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(16, 12, 16, 14);
    l->addWidget(titulo);
    l->addWidget(primeira);
    l->addWidget(ver);
    l->addLayout(botoes);
    aplica_paleta(*this);
    setMinimumWidth(360);
}

// The lambda keeps a reference to valor and the raw chave pointer, so both must outlive the box.
// Here they are fields of the caller's opcoes_ and string literals.
QCheckBox* tela_opcoes_extras::caixa(const QString& texto, const char* nome, bool& valor, const char* chave) {
    auto* cx = new QCheckBox(texto, this);
    cx->setObjectName(QString::fromLatin1(nome));
    cx->setChecked(valor);
    // With this as context, the connection ends when the dialog is destroyed.
    connect(cx, &QCheckBox::clicked, this, [this, &valor, chave](bool marcada) {
        valor = marcada;
        grava_opcao_ligada(sessao_.arquivo_opcoes, chave, marcada);
    });
    return cx;
}

void tela_opcoes_extras::paintEvent(QPaintEvent*) {
    pinta_fundo(*this, sessao_.recursos);
}
