/*
 * Builds the contract renewal dialog and the refusal dialog it may open, and turns the coach's
 * offer into a signing through the renewal rules. The salary box, its two arrows and Oferecer form
 * one loop: the arrows rewrite the box's text, and each text change re-reads the offer and enables
 * Oferecer only for a positive amount. Oferecer asks responde_oferta for the answer and, on
 * acceptance or an accepted refusal, signs with assina_contrato at the chosen term; the dialog is
 * accepted only when the signing succeeds. Optional hooks let tests reach the nested dialogs once
 * they are running.
 */
#include "principal/dialogo_contrato.h"

#include "novo_jogo/tema_novo_jogo.h"
#include "season/temporada_nova.h"
#include "world/arredonda.h"
#include "world/data.h"
#include "world/formatacao.h"
#include "world/indice.h"
#include "world/mundo.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The box takes up to 7 digits; the arrows move the offer by this much.
constexpr int digitos_salario = 7;
// Seven digits allow at most 9,999,999; a step from 9,999,499 gives exactly that, so the up arrow
// stops above 9,999,499.
constexpr std::int64_t passo_salario = 500;
constexpr std::int64_t maior_antes_de_subir = 9'999'499; // one more step stays within 7 digits

// Prefixes a dollar sign to the amount with its digits grouped by agrupa_digitos.
QString dinheiro(std::int64_t valor) {
    return QStringLiteral("$") + texto_qt(agrupa_digitos(static_cast<std::int32_t>(valor)));
}

QLabel* rotulo(const QString& texto, const char* nome, QWidget* pai) {
    auto* l = new QLabel(texto, pai);
    l->setObjectName(QString::fromLatin1(nome));
    return l;
}

QPushButton* botao(const QString& texto, const char* nome, QWidget* pai) {
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setMinimumWidth(96);
    return b;
}

} // namespace

// ---- the refusal ----

dialogo_recusa::dialogo_recusa(std::int32_t exigencia, QWidget* pai) : QDialog(pai) {
    setObjectName(QStringLiteral("dialogo_recusa"));
    setWindowTitle(QStringLiteral("Renovação de contrato"));
    setStyleSheet(folha_estilo_novo_jogo());
    texto_ = rotulo(QString::fromUtf8(texto_recusa), "texto_recusa", this);
    valor_ = rotulo(texto_qt(texto_exigencia(exigencia)), "exigencia", this);
    valor_->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 12pt;"));
    valor_->setAlignment(Qt::AlignCenter);
    aceitar_ = botao(QStringLiteral("Aceitar"), "aceitar", this);
    recusar_ = botao(QStringLiteral("Recusar"), "recusar", this);
    aceitar_->setDefault(true);
    connect(aceitar_, &QPushButton::clicked, this, &QDialog::accept);
    connect(recusar_, &QPushButton::clicked, this, &QDialog::reject);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(aceitar_);
    botoes->addWidget(recusar_);
    // Stretches on both sides centre the two buttons.
    botoes->addStretch(1);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(18, 14, 18, 14);
    l->setSpacing(10);
    l->addWidget(texto_);
    l->addWidget(valor_);
    l->addLayout(botoes);
}

void dialogo_recusa::paintEvent(QPaintEvent*) {
    QPainter g(this);
    g.fillRect(rect(), cor_fundo_tela);
}

// ---- the renewal ----

dialogo_contrato::dialogo_contrato(Mundo& m, std::int32_t jogador, QWidget* pai)
    : QDialog(pai), m_(m), indice_(jogador) {
    setObjectName(QStringLiteral("dialogo_contrato"));
    setWindowTitle(QStringLiteral("Renovação de contrato"));
    setStyleSheet(folha_estilo_novo_jogo());

    // With an invalid index no player is read: the name is empty, the current salary is 0 and the
    // current contract shows expirado.
    const bool valido = indice_valido(m_.jogadores, indice_);
    const jogador_* j = valido ? &m_.jogadores[static_cast<std::size_t>(indice_)] : nullptr;
    // The stored salary is converted with escala_dinheiro into the whole amount the label shows
    // and the box starts from.
    const std::int64_t atual = j ? rnd_fracao(j->salario, escala_dinheiro) : 0;

    nome_ = rotulo(j ? texto_qt(j->nome.utf8()) : QString(), "nome_jogador", this);
    nome_->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 13pt;"));
    atual_ = rotulo(dinheiro(atual), "salario_atual", this);

    novo_ = new QLineEdit(QString::number(atual), this);
    novo_->setObjectName(QStringLiteral("novo_salario"));
    novo_->setMaxLength(digitos_salario);
    // The validator accepts zero to seven digits only, so the box may be empty but never holds a
    // sign, a separator or an eighth digit.
    novo_->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(digitos_salario)), novo_));
    novo_->setAlignment(Qt::AlignRight);
    novo_->setFixedWidth(110);
    mais_ = new QToolButton(this);
    mais_->setObjectName(QStringLiteral("salario_mais"));
    mais_->setArrowType(Qt::UpArrow);
    mais_->setToolTip(QStringLiteral("+ $500"));
    menos_ = new QToolButton(this);
    menos_->setObjectName(QStringLiteral("salario_menos"));
    menos_->setArrowType(Qt::DownArrow);
    menos_->setToolTip(QStringLiteral("- $500"));
    for (QToolButton* b : {mais_, menos_}) {
        // Auto-repeat makes a held arrow keep stepping the offer by 500.
        b->setAutoRepeat(true);
        b->setFixedSize(20, 13);
    }
    connect(mais_, &QToolButton::clicked, this, [this] { passo(1); });
    connect(menos_, &QToolButton::clicked, this, [this] { passo(-1); });
    // Connected after the box got its starting text, so that text runs no handler; the constructor
    // calls texto_mudou at its end instead, once Oferecer exists.
    connect(novo_, &QLineEdit::textChanged, this, &dialogo_contrato::texto_mudou);

    prazo_ = new QComboBox(this);
    prazo_->setObjectName(QStringLiteral("prazo"));
    for (std::int32_t p = 0; p < num_prazos; ++p)
        prazo_->addItem(QString::fromUtf8(texto_prazo(p)));
    prazo_->setCurrentIndex(prazo_6_meses);

    // The current contract's end, and the end the chosen term gives (it follows the term).
    QString fim = QStringLiteral("expirado");
    // A contract ending before today's date counts as expired; one ending today still shows its
    // date.
    if (j && j->contrato_ate >= data_do_dia(m_)) fim = texto_qt(data_curta(j->contrato_ate));
    termino_atual_ = rotulo(QStringLiteral("Contrato atual termina em: ") + fim, "termino_atual", this);
    termino_ = rotulo(QString(), "termino", this);
    termino_->setStyleSheet(QStringLiteral("font-weight: bold;"));
    connect(prazo_, &QComboBox::currentIndexChanged, this, &dialogo_contrato::mostra_termino);
    // Called once here because the connection reacts only to later changes of the term.
    mostra_termino();

    oferecer_ = botao(QStringLiteral("Oferecer"), "oferecer", this);
    cancelar_ = botao(QStringLiteral("Cancelar"), "cancelar", this);
    oferecer_->setDefault(true);
    connect(oferecer_, &QPushButton::clicked, this, &dialogo_contrato::oferece);
    connect(cancelar_, &QPushButton::clicked, this, &QDialog::reject);

    auto* setas = new QVBoxLayout;
    setas->setSpacing(0);
    setas->addWidget(mais_);
    setas->addWidget(menos_);
    auto* caixa = new QHBoxLayout;
    caixa->setSpacing(2);
    caixa->addWidget(novo_);
    caixa->addLayout(setas);
    caixa->addStretch(1);

    auto* g = new QGridLayout;
    g->setHorizontalSpacing(10);
    g->setVerticalSpacing(8);
    g->addWidget(new QLabel(QStringLiteral("Salário atual:"), this), 0, 0);
    g->addWidget(atual_, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Novo salário:"), this), 1, 0);
    g->addLayout(caixa, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Contrato por:"), this), 2, 0);
    g->addWidget(prazo_, 2, 1, Qt::AlignLeft);
    g->setColumnStretch(1, 1);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(oferecer_);
    botoes->addWidget(cancelar_);

    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(18, 14, 18, 14);
    l->setSpacing(10);
    l->addWidget(nome_);
    l->addLayout(g);
    l->addWidget(termino_atual_);
    l->addWidget(termino_);
    l->addLayout(botoes);
    // Sets the starting state of Oferecer: a current salary of 0 leaves it disabled.
    texto_mudou();
    setMinimumWidth(340);
}

void dialogo_contrato::mostra_termino() {
    const std::int32_t meses = meses_do_prazo(prazo_->currentIndex());
    // A term giving no months leaves the date blank; otherwise the end is today's date plus those
    // months.
    termino_->setText(QStringLiteral("Contrato termina em: ") +
                      (meses > 0 ? texto_qt(data_curta(soma_meses(data_do_dia(m_), meses))) : QString()));
}

std::int64_t dialogo_contrato::oferta() const {
    bool ok = false;
    // toLongLong fails on an empty box, so the result is -1 then, while "000" reads as 0.
    const qlonglong v = novo_->text().toLongLong(&ok);
    return ok ? v : -1;
}

void dialogo_contrato::passo(int sentido) {
    // An empty box counts as 0. Example: 0 goes up to 500; 800 goes down to 300; 500 and anything
    // below it stay put going down, so the arrows never bring a positive offer to 0.
    std::int64_t v = std::max<std::int64_t>(oferta(), 0);
    if (sentido > 0 && v <= maior_antes_de_subir) v += passo_salario;
    if (sentido < 0 && v > passo_salario) v -= passo_salario;
    novo_->setText(QString::number(v));
}

void dialogo_contrato::texto_mudou() {
    // Empty or all zeros disables the button; only a positive amount can be offered.
    oferecer_->setEnabled(oferta() > 0);
}

void dialogo_contrato::oferece() {
    const std::int64_t o = oferta();
    // Checked again because oferece is public and can run while the button is disabled.
    if (o <= 0) return;
    const resposta_oferta_ r = responde_oferta(m_, indice_, prazo_->currentIndex(), o);
    switch (r.resultado) {
    case oferta_aceita:
        assina(static_cast<std::int32_t>(o));
        return;
    case oferta_acima_limite: {
        QMessageBox caixa(QMessageBox::Information, windowTitle(), texto_qt(texto_limite(r.limite)),
                          QMessageBox::Ok, this);
        caixa.setObjectName(QStringLiteral("aviso_limite"));
        caixa.button(QMessageBox::Ok)->setObjectName(QStringLiteral("ok"));
        // Wide enough for the amount to stay on the line of its text.
        caixa.setStyleSheet(QStringLiteral("QLabel#qt_msgbox_label { min-width: 440px; }"));
        // A zero-delay timer bound to the box runs the hook once exec has started the box's event
        // loop, so the hook sees it shown; afterwards the dialog stays open for another offer.
        if (ao_limite_) QTimer::singleShot(0, &caixa, [this, &caixa] { ao_limite_(caixa); });
        caixa.exec();
        return;
    }
    case oferta_recusada: {
        dialogo_recusa d(r.exigencia, this);
        if (ao_recusar_) QTimer::singleShot(0, &d, [this, &d] { ao_recusar_(d); });
        // Accepting signs at the player's demanded minimum, not at the offer; refusing leaves the
        // renewal dialog open.
        if (d.exec() == QDialog::Accepted) assina(r.exigencia);
        return;
    }
    case oferta_invalida:
        return;
    }
}

void dialogo_contrato::assina(std::int32_t salario) {
    // The term is read from the combo at signing time; a failed signing keeps the dialog open with
    // its outcome stored in resultado_.
    resultado_ = assina_contrato(m_, indice_, prazo_->currentIndex(), salario);
    if (resultado_.assinou) accept();
}

void dialogo_contrato::paintEvent(QPaintEvent*) {
    QPainter g(this);
    g.fillRect(rect(), cor_fundo_tela);
}
