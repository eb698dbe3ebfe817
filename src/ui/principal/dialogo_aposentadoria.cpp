/*
 * Builds the retirement dialog for one player and, on Aposentar, carries out the retirement
 * through aposenta. The constructor fills the player's line only for a valid index, presets the
 * newcomer's position from the retiring player's and enables Aposentar from the player's rules.
 * accept checks those rules again before acting and keeps the newcomer's index for the opener to
 * read through novato.
 */
#include "principal/dialogo_aposentadoria.h"

#include "careers/desenvolvimento.h"
#include "club/regras_elenco.h"
#include "match/tema_partida.h"
#include "world/indice.h"
#include "world/mundo.h"
#include "world/nomes.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

dialogo_aposentadoria::dialogo_aposentadoria(Mundo& m, std::int32_t jogador, QWidget* pai)
    : QDialog(pai), m_(m), indice_(jogador) {
    setObjectName(QStringLiteral("dialogo_aposentadoria"));
    setWindowTitle(QStringLiteral("Aposentadoria do jogador:"));
    setStyleSheet(folha_estilo_partida());

    auto* titulo = rotulo_titulo(QStringLiteral("Aposentadoria do jogador:"), this);
    // Who is retiring: name, position and age.
    auto* quem = new QLabel(this);
    quem->setObjectName(QStringLiteral("jogador_aposentado"));
    // An invalid index leaves this line empty instead of reading outside the player list.
    if (indice_valido(m.jogadores, jogador)) {
        const jogador_& j = m.jogadores[static_cast<std::size_t>(jogador)];
        quem->setText(QStringLiteral("<b>%1</b> (%2, %3 anos)")
                          .arg(nome_jogador_qt(m, jogador).toHtmlEscaped(), texto_qt(nome_posicao(j.posicao)))
                          .arg(j.idade));
    }
    auto* explica = new QLabel(
        QStringLiteral(
            "Ao aposentar um jogador você ganha a oportunidade de receber um novo jogador na "
            "Academia de Juniores do seu time. Você pode escolher a posição e como será chamado o "
            "novo jogador. Se não houver vaga nos Juniores, ele será promovido ao time principal."),
        this);
    explica->setObjectName(QStringLiteral("explicacao"));
    explica->setWordWrap(true);
    // A fixed width lets the wrapped text take the height it needs.
    explica->setFixedWidth(430);

    nome_ = new QLineEdit(this);
    nome_->setObjectName(QStringLiteral("nome_novato"));
    nome_->setMaxLength(30);
    auto* dica = new QLabel(QStringLiteral("(deixe em branco se quiser que o jogo escolha o nome)"), this);
    dica->setObjectName(QStringLiteral("dica_nome"));

    posicao_ = new QComboBox(this);
    posicao_->setObjectName(QStringLiteral("posicao_novato"));
    posicao_->addItems({QStringLiteral("Goleiro"), QStringLiteral("Lateral"), QStringLiteral("Zagueiro"),
                        QStringLiteral("Meio-Campo"), QStringLiteral("Atacante")});
    // The combo's five entries are indexed like the player's position, so position 2 presets
    // Zagueiro; a position outside 0 to 4 keeps the first entry, Goleiro.
    if (indice_valido(m.jogadores, jogador)) {
        const std::int32_t p = m.jogadores[static_cast<std::size_t>(jogador)].posicao;
        if (p >= 0 && p < posicao_->count()) posicao_->setCurrentIndex(p);
    }

    aposentar_ = new QPushButton(QStringLiteral("Aposentar"), this);
    aposentar_->setObjectName(QStringLiteral("aposentar"));
    aposentar_->setDefault(true);
    // A player the rules forbid to retire gets a disabled button, so neither a click nor the
    // default-button Enter reaches accept that way.
    aposentar_->setEnabled(regras_do_jogador(m, jogador).aposentar);
    connect(aposentar_, &QPushButton::clicked, this, &dialogo_aposentadoria::accept);
    cancelar_ = new QPushButton(QStringLiteral("Cancelar"), this);
    cancelar_->setObjectName(QStringLiteral("cancelar"));
    connect(cancelar_, &QPushButton::clicked, this, &dialogo_aposentadoria::reject);

    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(16, 12, 16, 12);
    // SetFixedSize makes the dialog take exactly the layout's size hint, so it cannot be resized
    // and the wrapped explanation decides the height.
    l->setSizeConstraint(QLayout::SetFixedSize);
    l->addWidget(titulo);
    l->addWidget(quem);
    l->addSpacing(4);
    l->addWidget(explica);
    l->addSpacing(8);
    l->addWidget(new QLabel(QStringLiteral("Como será o nome ou apelido do jogador:"), this));
    l->addWidget(nome_);
    l->addWidget(dica);
    l->addSpacing(8);
    auto* linha = new QHBoxLayout;
    linha->addWidget(new QLabel(QStringLiteral("Posição:"), this));
    linha->addWidget(posicao_, 1);
    l->addLayout(linha);
    l->addSpacing(8);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(aposentar_);
    botoes->addWidget(cancelar_);
    l->addLayout(botoes);
}

void dialogo_aposentadoria::accept() {
    // accept is public and can be called without the button, so the rule is checked again; when it
    // fails the dialog stays open and novato stays -1.
    if (!regras_do_jogador(m_, indice_).aposentar) return;
    // The name is trimmed, so a name of only spaces reaches aposenta as an empty string, the blank
    // case; the combo index is passed as the position.
    const aposentadoria_ a =
        aposenta(m_, indice_, nome_->text().trimmed().toStdString(), posicao_->currentIndex());
    novato_ = a.novato;
    QDialog::accept();
}

// Fills the whole dialog with the screen background colour on every paint.
void dialogo_aposentadoria::paintEvent(QPaintEvent*) {
    QPainter g(this);
    g.fillRect(rect(), cor_fundo_tela);
}
