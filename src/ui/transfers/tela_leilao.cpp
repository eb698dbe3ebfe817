/*
 * Runs the auction window one human bidder at a time. The constructor builds the player's card and
 * a two-page stack (bid panel, result line) that starts on the blank result page. For each coach
 * the caller calls prepara_lance and then espera_lance. That call either pauses for a coach in the
 * red or waits in espera_escolha until oferta stores a bid and emits escolha_feita. Finally
 * prepara_resultado and mostra_resultado show the outcome and hide the window. caixa_, em_lance_
 * and lance_aceito_ carry a turn across these calls, and campo_mudou derives the Ofertar button
 * from them.
 */
#include "transfers/tela_leilao.h"

#include "match/decisoes.h"
#include "season/temporada_nova.h"
#include "setup/recursos_jogo.h"
#include "transfers/venda.h"
#include "world/arredonda.h"
#include "world/formatacao.h"
#include "world/indice.h"
#include "world/mundo.h"
#include "world/nomes.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// A bid typed in thousands. "0" (any run of zeros) is the bid of a coach who wants nothing: it stays under the
// current price, so he is out of this round, as a coach in the red is.
std::optional<std::int64_t> le_lance(const QString& texto) {
    // Text made only of '0' characters, for example "000", is returned as 0 directly; any other
    // text goes to le_milhares.
    if (!texto.isEmpty() && texto.count(QLatin1Char('0')) == texto.size()) return 0;
    return le_milhares(texto.toStdString());
}

// Pauses of the screen, in milliseconds.
constexpr int espera_resultado = 2500;
// Pause length for a coach whose cash is negative.
constexpr int espera_saldo_negativo = 2000;
// The field accepts at most six digits, so the largest bid is 999999 thousand.
constexpr int digitos_lance = 6;

// Takes whole units, with no scale division, clamps them to int32 and groups the digits.
QString dinheiro(std::int64_t inteiro) {
    const auto v = static_cast<std::int32_t>(std::clamp<std::int64_t>(inteiro, INT32_MIN, INT32_MAX));
    return QStringLiteral("$") + texto_qt(agrupa_digitos(v));
}

// The label is inserted as markup and the value is HTML-escaped, so only the label can carry
// formatting.
QString campo(const char* rotulo, const QString& valor) {
    return QStringLiteral("<b>%1</b> %2").arg(QString::fromUtf8(rotulo), valor.toHtmlEscaped());
}

QLabel* rotulo(const QString& texto, const char* nome, QWidget* pai) {
    auto* l = new QLabel(texto, pai);
    l->setObjectName(QString::fromLatin1(nome));
    return l;
}

// The status line of the auctioned player: suspended or injured today, or nothing.
QString situacao_do_jogador(const Mundo& m, const jogador_& j) {
    // tipo_dia indexes the per-type card and suspension arrays. Out of range, the suspension
    // checks are skipped, but injury is still checked.
    const std::int32_t tipo = m.estado.tipo_dia;
    if (tipo >= 0 && tipo < num_tipos_jogador) {
        // Three yellow cards are tested first and always read as a one-game ban, ahead of any
        // stored suspension count.
        if (j.amarelos[tipo] >= 3) return QStringLiteral("Suspenso por 1 jogo");
        if (j.suspensao[tipo] > 0) return QStringLiteral("Suspenso por %1 jogo(s)").arg(j.suspensao[tipo]);
    }
    // A player whose injury ends after today's date is shown as injured.
    if (j.lesionado_ate > data_do_dia(m)) return QStringLiteral("Jogador contundido");
    return {};
}

} // namespace

tela_leilao::tela_leilao(const Mundo& m, std::int32_t jogador, std::int32_t vendedor,
                         std::int64_t preco_inicial, const recursos_jogo& recursos,
                         const std::filesystem::path& pasta, QWidget* pai)
    : janela_partida(recursos, pai), indice_(jogador) {
    setObjectName(QStringLiteral("tela_leilao"));
    setWindowTitle(QStringLiteral("Venda de jogador em leilão"));
    // Only an index above zero that fits m.jogadores yields a player. Otherwise j is null and the
    // card has no position, details, flag or status.
    const jogador_* j = jogador > 0 && indice_valido(m.jogadores, jogador)
                            ? &m.jogadores[static_cast<std::size_t>(jogador)]
                            : nullptr;

    cabecalho_ =
        rotulo(nome_clube_qt(m, vendedor) + QStringLiteral(" está leiloando o jogador:"), "cabecalho", this);
    cabecalho_->setStyleSheet(QStringLiteral("color: #FFE36B; font-size: 12pt; font-weight: bold;"));

    auto* escudo = rotulo(QString(), "escudo", this);
    escudo->setPixmap(escudo_partida(m, vendedor, pasta, 72));
    auto* nome = rotulo(nome_jogador_qt(m, jogador), "nome_jogador", this);
    nome->setStyleSheet(QStringLiteral("color: white; font-size: 17pt; font-weight: bold;"));
    QString posicao;
    if (j)
        posicao = texto_qt(letra_posicao(j->posicao)) + QStringLiteral(" (") + texto_qt(letra_lado(j->lado)) +
                  QStringLiteral(")");
    auto* pos = rotulo(posicao, "posicao", this);
    pos->setStyleSheet(QStringLiteral("color: #FFE36B; font-size: 15pt; font-weight: bold;"));
    if (j)
        pos->setToolTip(texto_qt(nome_posicao(j->posicao)) + QStringLiteral(" - ") +
                        texto_qt(nome_lado(j->lado)));

    QStringList linhas;
    QString situacao;
    QString nacionalidade;
    if (j) {
        const texto_celula h = texto_habilidades(j->habilidade1, j->habilidade2);
        linhas << campo("Força:", QString::number(j->forca));
        // Uses the longer hint when there is one, otherwise the short text.
        linhas << campo("Principal característica:", texto_qt(h.dica.empty() ? h.texto : h.dica));
        linhas << campo("Idade:", QString::number(j->idade)) + QStringLiteral("&nbsp;&nbsp;&nbsp;") +
                      campo("Energia:", QString::number(j->energia) + QStringLiteral("%"));
        // The salary is converted out of the money scale into whole units before dinheiro formats
        // it.
        linhas << campo("Salário:", dinheiro(rnd_fracao(j->salario, escala_dinheiro)));
        situacao = situacao_do_jogador(m, *j);
        nacionalidade = texto_qt(nome_pais(j->pais));
    }
    dados_ = rotulo(linhas.join(QStringLiteral("<br>")), "dados", this);
    dados_->setTextFormat(Qt::RichText);
    dados_->setStyleSheet(QStringLiteral("font-size: 10pt;"));

    auto* bandeira = rotulo(QString(), "bandeira", this);
    // The flag is set only when the nationality indexes a loaded flag.
    if (j && j->pais >= 0 && static_cast<std::size_t>(j->pais) < recursos.bandeiras.size())
        bandeira->setPixmap(recursos.bandeiras[static_cast<std::size_t>(j->pais)].scaled(
            30, 20, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    auto* pais = rotulo(nacionalidade, "nacionalidade", this);
    pais->setStyleSheet(QStringLiteral("font-size: 10pt; font-weight: bold;"));
    situacao_ = rotulo(situacao, "situacao", this);
    situacao_->setStyleSheet(QStringLiteral("color: #FF8080; font-size: 10pt; font-weight: bold;"));
    // The status label takes no space when there is nothing to report.
    situacao_->setVisible(!situacao.isEmpty());
    auto* preco = rotulo(campo("Preço inicial:", dinheiro(preco_inicial)), "preco_inicial", this);
    preco->setStyleSheet(QStringLiteral("color: #FFE36B; font-size: 12pt;"));

    // The player's card: crest on the left, his name, position and details on the right.
    auto* cartao = new QFrame(this);
    cartao->setObjectName(QStringLiteral("painel"));
    auto* gc = new QGridLayout(cartao);
    gc->setContentsMargins(12, 10, 12, 10);
    gc->setHorizontalSpacing(14);
    gc->addWidget(escudo, 0, 0, 3, 1, Qt::AlignTop);
    auto* cab = new QHBoxLayout;
    cab->setSpacing(14);
    cab->addWidget(nome);
    cab->addWidget(pos);
    cab->addStretch(1);
    gc->addLayout(cab, 0, 1);
    gc->addWidget(dados_, 1, 1);
    auto* origem = new QHBoxLayout;
    origem->addWidget(bandeira);
    origem->addWidget(pais);
    origem->addStretch(1);
    origem->addWidget(situacao_);
    gc->addLayout(origem, 2, 1);
    gc->setColumnStretch(1, 1);

    // The bidder's turn.
    painel_lance_ = new QFrame(this);
    painel_lance_->setObjectName(QStringLiteral("painel"));
    licitante_ = rotulo(QString(), "licitante", painel_lance_);
    licitante_->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 10pt;"));
    auto* dica =
        rotulo(QStringLiteral("Faça aqui sua oferta em milhares de $, por exemplo: 300 equivale à 300 "
                              "mil, 1200 à 1 milhão e duzentos etc"),
               "dica_lance", painel_lance_);
    dica->setWordWrap(true);
    dica->setProperty("nota", true);
    lance_ = new QLineEdit(painel_lance_);
    lance_->setObjectName(QStringLiteral("lance"));
    lance_->setMaxLength(digitos_lance);
    // Digits only, with no sign, up to digitos_lance of them; the empty string is accepted while
    // the coach types.
    lance_->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(digitos_lance)), lance_));
    lance_->setAlignment(Qt::AlignRight);
    lance_->setFixedWidth(100);
    lance_->setToolTip(dica->text());
    ofertar_ = new QPushButton(QStringLiteral("Ofertar"), painel_lance_);
    ofertar_->setObjectName(QStringLiteral("ofertar"));
    // As the default button, Ofertar receives Return from the line edit.
    ofertar_->setDefault(true);
    connect(ofertar_, &QPushButton::clicked, this, &tela_leilao::oferta);
    connect(lance_, &QLineEdit::textChanged, this, &tela_leilao::campo_mudou);
    aviso_ = rotulo(QString(), "aviso_lance", painel_lance_);
    aviso_->setStyleSheet(QStringLiteral("color: #FF8080; font-weight: bold;"));
    auto* gl = new QVBoxLayout(painel_lance_);
    gl->setContentsMargins(12, 8, 12, 8);
    gl->addWidget(licitante_);
    gl->addWidget(dica);
    auto* linha = new QHBoxLayout;
    linha->addWidget(lance_);
    linha->addWidget(rotulo(QStringLiteral("(em milhares de $)"), "milhares", painel_lance_));
    linha->addWidget(ofertar_);
    linha->addStretch(1);
    gl->addLayout(linha);
    gl->addWidget(aviso_);

    // The result takes the bidder's place, so the window keeps its size from the turns to the end.
    resultado_ = rotulo(QString(), "resultado", this);
    resultado_->setAlignment(Qt::AlignCenter);
    resultado_->setWordWrap(true);
    resultado_->setStyleSheet(QStringLiteral("color: #FFE36B; font-size: 15pt; font-weight: bold;"));
    paginas_ = new QStackedWidget(this);
    paginas_->addWidget(painel_lance_);
    paginas_->addWidget(resultado_);
    // The window starts on the empty result page until prepara_lance switches to the bid panel.
    paginas_->setCurrentWidget(resultado_);

    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(16, 12, 16, 14);
    l->setSpacing(10);
    l->addWidget(cabecalho_);
    l->addWidget(cartao);
    l->addWidget(preco);
    l->addWidget(paginas_);
    setMinimumWidth(540);
    // em_lance_ is still false, so Ofertar starts disabled.
    campo_mudou();
}

// lance_aceito_ is reset for each turn, so a turn that ends without an accepted bid yields 0.
void tela_leilao::prepara_lance(const Mundo& m, const pedido_lance_& p) {
    caixa_ = p.caixa;
    lance_aceito_ = 0;
    em_lance_ = true;
    licitante_->setText(nome_tecnico_do_clube(m, p.clube) + QStringLiteral(" (") + nome_clube_qt(m, p.clube) +
                        QStringLiteral(")") + QStringLiteral(" - Dinheiro em caixa: ") + dinheiro(p.caixa));
    lance_->clear();
    aviso_->clear();
    resultado_->clear();
    const bool negativo = caixa_ < 0;
    // In the red, em_lance_ is false, so Ofertar stays disabled and espera_lance takes its pause
    // branch instead of waiting.
    if (negativo) {
        em_lance_ = false;
        aviso_->setText(QStringLiteral("Saldo negativo, seu lance foi 0."));
    }
    lance_->setEnabled(!negativo);
    paginas_->setCurrentWidget(painel_lance_);
    campo_mudou();
    if (!negativo) lance_->setFocus();
}

std::int64_t tela_leilao::espera_lance(double ritmo) {
    if (caixa_ < 0) {
        // The coach with no cash still sees the window, modal for a scaled pause, and his bid is
        // 0.
        setWindowModality(Qt::ApplicationModal);
        show();
        raise();
        executa_sequencia({{espera_saldo_negativo, [] {}}}, ritmo);
        return 0;
    }
    if (em_lance_) {
        // The nested wait can delete this window along with its owner; QPointer detects that, and
        // the function then returns without touching members.
        const QPointer<tela_leilao> viva(this);
        espera_escolha();
        if (!viva) return 0; // closed with its owner
    }
    // Closing the turn here disables Ofertar until the next prepara_lance.
    em_lance_ = false;
    campo_mudou();
    return lance_aceito_;
}

void tela_leilao::campo_mudou() {
    const auto v = le_lance(lance_->text());
    // Enabled only during a turn with non-empty text that le_lance can read.
    ofertar_->setEnabled(em_lance_ && !lance_->text().isEmpty() && v.has_value());
}

void tela_leilao::oferta() {
    // Guards direct calls made outside a turn or with an unreadable field.
    if (!ofertar_->isEnabled()) return;
    const auto v = le_lance(lance_->text());
    if (!v) return;
    // The bid is in thousands: "300" becomes 300000. With caixa_ at 250000 that bid is refused,
    // its text is selected and the turn continues. A bid of 0 always passes for non-negative cash.
    const std::int64_t lance = *v * 1000;
    if (lance > caixa_) {
        aviso_->setText(QStringLiteral("Valor maior que seu dinheiro em caixa"));
        lance_->selectAll();
        lance_->setFocus();
        return;
    }
    // The bid is stored and the turn closed before escolha_feita is emitted, so the waiting
    // espera_lance reads the final value.
    lance_aceito_ = lance;
    em_lance_ = false;
    aviso_->clear();
    campo_mudou();
    emit escolha_feita();
}

// Ends any open turn and replaces the bid panel with the result, keeping the window's size.
void tela_leilao::prepara_resultado(const aviso_leilao_& a) {
    em_lance_ = false;
    resultado_->setText(texto_qt(a.texto));
    paginas_->setCurrentWidget(resultado_);
}

// Shows the window modally, pauses espera_resultado milliseconds scaled by ritmo, then hides it.
void tela_leilao::mostra_resultado(double ritmo) {
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    executa_sequencia({{espera_resultado, [this] { hide(); }}}, ritmo);
}

// Esc is swallowed here and reject is overridden, so neither key nor close request ends the
// auction early.
void tela_leilao::keyPressEvent(QKeyEvent* evento) {
    // Escape does not leave the auction; Return reaches "Ofertar" through the field.
    if (evento->key() == Qt::Key_Escape) {
        evento->accept();
        return;
    }
    janela_partida::keyPressEvent(evento);
}
