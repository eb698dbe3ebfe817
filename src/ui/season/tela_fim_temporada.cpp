/*
 * Builds the end-of-season screen over a world that has already moved to the next season, so every
 * season value it reads is estado.temporada - 1. The constructor fills a country selector from
 * m.paises and opens on pais_inicial_fim_temporada. mostra_pais records pais_atual_ and reaches
 * preenche, going through the selector's signal when the selector must move first. preenche turns
 * resumo_nacional into grid rows and enables "Time do ano" only when that country has a team of
 * the year. "Continuar >>" emits continuar once, and closeEvent refuses every close until it has.
 */
#include "season/tela_fim_temporada.h"

#include "match/tema_partida.h"
#include "season/dialogo_time_do_ano.h"
#include "season/fim_temporada.h"
#include "setup/recursos_jogo.h"
#include "widgets/grade_ordenavel.h"
#include "world/indice.h"
#include "world/mundo.h"
#include "world/nomes.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Column order of the summary grid; preenche indexes each row's cells by these values, so it must
// match the list built by colunas_resumo.
enum coluna { col_texto, col_clube, num_colunas };

// One visible, unsortable text column, and one hidden column that carries the club id of each row
// as text.
std::vector<coluna_grade> colunas_resumo() {
    coluna_grade texto;
    texto.nome = QStringLiteral("texto");
    texto.titulo = QStringLiteral("Resumo nacional");
    texto.ordenavel = false;
    coluna_grade clube;
    clube.nome = QStringLiteral("tid");
    clube.oculta = true;
    return {texto, clube};
}

// A linear search over the countries in play; mostra_pais relies on it to ignore unknown ids.
bool pais_em_jogo(const Mundo& m, std::int32_t pais) {
    for (const pais_& p : m.paises)
        if (p.pais == pais) return true;
    return false;
}

} // namespace

// Only the first human slot with a valid club is examined: the break ends the loop after it even
// when its country is not in play, and the result then falls back to the first entry of m.paises.
// Slots with an invalid club index are skipped.
std::int32_t pais_inicial_fim_temporada(const Mundo& m) {
    for (std::int32_t h = 0; h < m.estado.num_humanos && h < max_humanos; ++h) {
        const std::int32_t c = m.estado.clubes_humanos[h];
        if (!indice_valido(m.times, c)) continue;
        const std::int32_t pais = m.times[static_cast<std::size_t>(c)].pais;
        if (pais_em_jogo(m, pais)) return pais;
        break;
    }
    return m.paises.empty() ? -1 : m.paises.front().pais;
}

tela_fim_temporada::tela_fim_temporada(const Mundo& m, const recursos_jogo& recursos,
                                       std::filesystem::path pasta, QWidget* pai)
    : tela_fundo(recursos, pai), m_(m), pasta_(std::move(pasta)), recursos_(recursos) {
    setObjectName(QStringLiteral("tela_fim_temporada"));
    setWindowTitle(QStringLiteral("Fim da temporada"));
    setStyleSheet(folha_estilo_partida());

    // The world has already turned over: the season shown is the one before the current.
    auto* titulo = rotulo_titulo(QStringLiteral("Fim da temporada"), this);
    // For example, with estado.temporada at 3 the label shows ano_base_temporada + 2.
    auto* ano = rotulo_subtitulo(
        QStringLiteral("Temporada %1").arg(ano_base_temporada + m.estado.temporada - 1), this);
    ano->setObjectName(QStringLiteral("ano_temporada"));

    seletor_ = new QComboBox(this);
    seletor_->setObjectName(QStringLiteral("pais"));
    for (const pais_& p : m.paises)
        seletor_->addItem(icone_bandeira(recursos, p.pais), texto_qt(nome_pais(p.pais)), p.pais);
    // With one country there is nothing to choose.
    seletor_->setVisible(m.paises.size() >= 2);
    // Connected after the items are added, so filling the selector never calls mostra_pais; a
    // negative index, as from an emptied selector, is ignored.
    connect(seletor_, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0) mostra_pais(seletor_->itemData(i).toInt());
    });

    resumo_ = new grade_ordenavel(colunas_resumo(), this);
    resumo_->setObjectName(QStringLiteral("resumo_nacional"));
    resumo_->setIconSize(QSize(20, 20));
    resumo_->verticalHeader()->setDefaultSectionSize(24);
    resumo_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    resumo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    resumo_->setMinimumWidth(520);

    time_do_ano_ = new QPushButton(QStringLiteral("Time do ano"), this);
    time_do_ano_->setObjectName(QStringLiteral("time_do_ano"));
    connect(time_do_ano_, &QPushButton::clicked, this, &tela_fim_temporada::abre_time_do_ano);
    continuar_ = new QPushButton(QStringLiteral("Continuar >>"), this);
    continuar_->setObjectName(QStringLiteral("continuar"));
    continuar_->setDefault(true);
    // continuou_ stops a repeated click from emitting a second time, and it also lets closeEvent
    // accept closes from then on.
    connect(continuar_, &QPushButton::clicked, this, [this] {
        if (continuou_) return;
        continuou_ = true;
        continuar_->setEnabled(false);
        emit continuar();
    });

    auto* topo = new QHBoxLayout;
    topo->addWidget(titulo);
    topo->addStretch(1);
    topo->addWidget(ano);
    auto* escolha = new QHBoxLayout;
    escolha->addWidget(seletor_);
    escolha->addStretch(1);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(time_do_ano_);
    botoes->addStretch(1);
    botoes->addWidget(continuar_);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(16, 12, 16, 12);
    l->addLayout(topo);
    l->addLayout(escolha);
    l->addWidget(resumo_, 1);
    l->addLayout(botoes);
    resize(640, 620);

    // When the starting country is the first in m.paises, the selector already sits on index 0, so
    // mostra_pais calls preenche directly.
    mostra_pais(pais_inicial_fim_temporada(m));
}

void tela_fim_temporada::mostra_pais(std::int32_t pais) {
    // A country that is not in play leaves pais_atual_ and the grid unchanged.
    if (!pais_em_jogo(m_, pais)) return;
    pais_atual_ = pais;
    const int i = seletor_->findData(pais);
    if (i >= 0 && i != seletor_->currentIndex()) {
        seletor_->setCurrentIndex(i); // comes back here through the selector's signal
        return;
    }
    preenche();
}

void tela_fim_temporada::preenche() {
    const std::vector<linha_resumo_> linhas = resumo_nacional(m_, pais_atual_);
    std::vector<std::vector<celula_grade>> celulas;
    std::vector<int> cabecalhos;
    for (const linha_resumo_& r : linhas) {
        std::vector<celula_grade> c(num_colunas);
        // Rows with a title are section headings: they are bold, recoloured further down, and
        // remembered by their index in celulas.
        if (!r.titulo.empty()) {
            c[col_texto].texto = texto_qt(r.titulo);
            c[col_texto].negrito = true;
            cabecalhos.push_back(static_cast<int>(celulas.size()));
        } else {
            c[col_texto].texto = texto_qt(r.texto);
            // A negative club gives no crest; the name is bold only when the club index is valid
            // and a human coaches that club.
            if (r.clube >= 0) c[col_texto].icone = escudo_partida(m_, r.clube, pasta_, 20);
            c[col_texto].negrito =
                indice_valido(m_.times, r.clube) && m_.times[static_cast<std::size_t>(r.clube)].humano;
        }
        // Written for every row, headings included.
        c[col_clube].texto = QString::number(r.clube);
        celulas.push_back(std::move(c));
    }
    modelo_grade* mod = resumo_->modelo();
    mod->define_linhas(std::move(celulas));
    mod->define_cores_alternadas(QColor(0xF4, 0xF7, 0xEE), QColor(0xE2, 0xEB, 0xD9));
    for (int r : cabecalhos)
        mod->define_cor_linha(r, QColor(0x24, 0x5B, 0x2D), QColor(0xFF, 0xE3, 0x6B));

    // The button is enabled when any team of the year belongs to the season just ended and to a
    // competition whose dono is the country shown; an invalid competition index never matches.
    bool tem_time_do_ano = false;
    for (const timeano_& t : m_.times_do_ano)
        if (t.temporada == m_.estado.temporada - 1 && indice_valido(m_.competicoes, t.competicao) &&
            m_.competicoes[static_cast<std::size_t>(t.competicao)].dono == pais_atual_)
            tem_time_do_ano = true;
    time_do_ano_->setEnabled(tem_time_do_ano);
}

void tela_fim_temporada::abre_time_do_ano() {
    dialogo_time_do_ano d(m_, pais_atual_, m_.estado.temporada - 1, recursos_, pasta_, this);
    // The zero-delay timer fires only after exec has started its event loop, so the hook sees the
    // dialog already open; with d as the context object, the call is dropped if d no longer
    // exists.
    if (ao_abrir_time_do_ano_) QTimer::singleShot(0, &d, [this, &d] { ao_abrir_time_do_ano_(d); });
    d.exec();
}

void tela_fim_temporada::closeEvent(QCloseEvent* e) {
    if (continuou_)
        e->accept();
    else
        e->ignore();
}
