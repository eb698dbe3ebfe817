/*
 * Five swatches bound to sessao_.mundo.estado.cores_posicao. Unlike the club-colours dialog, there
 * is no local copy: every change goes through define. define writes the game state, repaints the
 * swatch, saves the options file under "cor<n>", and sets mudou_. The opener reads mudou_ after
 * exec(). "Fechar" only accepts, because nothing is left to store by then.
 */
#include "opcoes/tela_cores_lista.h"

#include "novo_jogo/tema_novo_jogo.h"
#include "persistence/opcoes.h"
#include "setup/sessao.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Indexed by position 0..4, both for the row labels and for the chooser titles. The static_assert
// keeps this table the same length as the game's list of positions.
const char* const rotulos_posicoes[tela_cores_lista::num_cores] = {
    "Goleiros:", "Laterais:", "Zagueiros:", "Meias:", "Atacantes:"};

static_assert(tela_cores_lista::num_cores == num_posicoes);

} // namespace

tela_cores_lista::tela_cores_lista(sessao& s, QWidget* pai) : QDialog(pai), sessao_(s) {
    setObjectName(QStringLiteral("tela_cores_lista"));
    setWindowTitle(QStringLiteral("Cores de fundo da Lista"));
    setStyleSheet(folha_estilo_novo_jogo());

    auto* titulo = new QLabel(QStringLiteral("Cores de fundo da Lista"), this);
    titulo->setObjectName(QStringLiteral("subtitulo"));

    auto* grupo = new QGroupBox(this);
    auto* grade = new QGridLayout(grupo);
    grade->setHorizontalSpacing(14);
    grade->setVerticalSpacing(8);
    const auto& cores = sessao_.mundo.estado.cores_posicao;
    for (int i = 0; i < num_cores; ++i) {
        auto* a = new amostra_cor(cor_de_registro(cores[i]), grupo);
        // Object names "cor0" to "cor4" follow the position index.
        a->setObjectName(QStringLiteral("cor%1").arg(i));
        a->setFixedSize(120, 24);
        connect(a, &amostra_cor::clicked, this, [this, i] { escolhe(i); });
        amostras_[static_cast<std::size_t>(i)] = a;
        grade->addWidget(new QLabel(QString::fromUtf8(rotulos_posicoes[i]), grupo), i, 0);
        grade->addWidget(a, i, 1);
    }

    padrao_ = new QPushButton(QStringLiteral("Cores Padrão"), this);
    padrao_->setObjectName(QStringLiteral("cores_padrao"));
    connect(padrao_, &QPushButton::clicked, this, &tela_cores_lista::restaura_padrao);
    fechar_ = new QPushButton(QStringLiteral("Fechar"), this);
    fechar_->setObjectName(QStringLiteral("fechar"));
    fechar_->setDefault(true);
    connect(fechar_, &QPushButton::clicked, this, &QDialog::accept);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(padrao_);
    botoes->addStretch();
    botoes->addWidget(fechar_);

    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(16, 12, 16, 14);
    l->addWidget(titulo);
    l->addWidget(grupo);
    l->addLayout(botoes);
    setMinimumWidth(320);
}

amostra_cor* tela_cores_lista::amostra(int posicao) const {
    // An out-of-range position gives nullptr rather than reading past the array.
    return posicao >= 0 && posicao < num_cores ? amostras_[static_cast<std::size_t>(posicao)] : nullptr;
}

void tela_cores_lista::escolhe(int posicao) {
    if (posicao < 0 || posicao >= num_cores || !escolhedor_) return;
    // chopped(1) drops the trailing colon, so "Goleiros:" becomes the title "Goleiros".
    const QString titulo = QString::fromUtf8(rotulos_posicoes[posicao]).chopped(1);
    // The chooser is preset from the game state, which define keeps equal to the swatch.
    const auto c = escolhedor_(cor_de_registro(sessao_.mundo.estado.cores_posicao[posicao]), this, titulo);
    if (!c || !c->isValid()) return;
    define(posicao, registro_de_cor(*c));
}

// Every position goes through define, so all five keys are written and mudou_ is set, even when
// the colours already equalled the defaults.
void tela_cores_lista::restaura_padrao() {
    for (int i = 0; i < num_cores; ++i)
        define(i, cores_padrao[static_cast<std::size_t>(i)]);
}

void tela_cores_lista::define(int posicao, std::int32_t cor) {
    sessao_.mundo.estado.cores_posicao[posicao] = cor;
    amostras_[static_cast<std::size_t>(posicao)]->define_cor(cor_de_registro(cor));
    // Position 2, for example, is stored under the key "cor2". The result of grava_opcao is not
    // checked, and the in-game value changes regardless.
    grava_opcao(sessao_.arquivo_opcoes, "cor" + std::to_string(posicao), cor_para_texto(cor));
    mudou_ = true;
}

void tela_cores_lista::paintEvent(QPaintEvent*) {
    pinta_fundo(*this, sessao_.recursos);
}
