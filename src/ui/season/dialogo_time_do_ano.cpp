/*
 * Builds the "Time do ano" dialog for one country and season in a single grid. It takes the
 * entries of `m.times_do_ano` of that season whose competition is owned by the country, orders
 * them by the competition's `subcodigo`, and for each writes a header row spanning all columns,
 * the listed players and a "Melhor jogador" row. Header and best-player rows are recorded by index
 * while the rows are built and coloured once the model holds them. `paintEvent` paints the shared
 * background from `recursos_`.
 */
#include "season/dialogo_time_do_ano.h"

#include "match/tema_partida.h"
#include "widgets/grade_ordenavel.h"
#include "world/indice.h"
#include "world/mundo.h"
#include "world/nomes.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

enum coluna { col_posicao, col_jogador, col_clube, num_colunas };

// Only the position column gets a fixed width; player and club stretch, as set in the constructor.
std::vector<coluna_grade> colunas_time() {
    coluna_grade posicao;
    posicao.nome = QStringLiteral("posicao");
    posicao.titulo = QStringLiteral("Posição");
    posicao.ordenavel = false;
    posicao.largura = 150;
    coluna_grade jogador;
    jogador.nome = QStringLiteral("nxnome");
    jogador.titulo = QStringLiteral("Jogador");
    jogador.ordenavel = false;
    coluna_grade clube;
    clube.nome = QStringLiteral("clube");
    clube.titulo = QStringLiteral("Clube");
    clube.ordenavel = false;
    return {posicao, jogador, clube};
}

// The position is blank for an invalid player index; the crest is added only for a nonnegative
// club, and a human club is bolded.
std::vector<celula_grade> linha_jogador(const Mundo& m, std::int32_t jogador, std::int32_t clube,
                                        const std::filesystem::path& pasta) {
    std::vector<celula_grade> c(num_colunas);
    if (indice_valido(m.jogadores, jogador))
        c[col_posicao].texto = texto_qt(nome_posicao(m.jogadores[static_cast<std::size_t>(jogador)].posicao));
    c[col_jogador].texto = nome_jogador_qt(m, jogador);
    c[col_clube].texto = nome_clube_qt(m, clube);
    if (clube >= 0) c[col_clube].icone = escudo_partida(m, clube, pasta, 18);
    c[col_clube].negrito = indice_valido(m.times, clube) && m.times[static_cast<std::size_t>(clube)].humano;
    return c;
}

} // namespace

dialogo_time_do_ano::dialogo_time_do_ano(const Mundo& m, std::int32_t pais, std::int32_t temporada,
                                         const recursos_jogo& recursos, const std::filesystem::path& pasta,
                                         QWidget* pai)
    : QDialog(pai), recursos_(recursos) {
    setObjectName(QStringLiteral("dialogo_time_do_ano"));
    setWindowTitle(QStringLiteral("Time do ano"));
    setStyleSheet(folha_estilo_partida());

    lista_ = new grade_ordenavel(colunas_time(), this);
    lista_->setObjectName(QStringLiteral("time_do_ano"));
    lista_->setIconSize(QSize(18, 18));
    lista_->verticalHeader()->setDefaultSectionSize(22);
    lista_->horizontalHeader()->setSectionResizeMode(col_jogador, QHeaderView::Stretch);
    lista_->horizontalHeader()->setSectionResizeMode(col_clube, QHeaderView::Stretch);
    lista_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // The divisions in order, each with its eleven and the player of the season.
    std::vector<const timeano_*> times;
    for (const timeano_& t : m.times_do_ano) {
        // Entries of another season or with an invalid competition index are skipped, which keeps
        // the `m.competicoes` lookups in the sort and headers in range.
        if (t.temporada != temporada || !indice_valido(m.competicoes, t.competicao)) continue;
        const competicao_& k = m.competicoes[static_cast<std::size_t>(t.competicao)];
        // `pais` is matched against the competition's owner, so it is a country id, not an index
        // into `m.paises`.
        if (k.dono == pais) times.push_back(&t);
    }
    // Divisions go by `subcodigo` ascending, e.g. 1 before 2; equal codes keep their order in
    // `m.times_do_ano`.
    std::stable_sort(times.begin(), times.end(), [&m](const timeano_* a, const timeano_* b) {
        return m.competicoes[static_cast<std::size_t>(a->competicao)].subcodigo <
               m.competicoes[static_cast<std::size_t>(b->competicao)].subcodigo;
    });
    std::vector<std::vector<celula_grade>> linhas;
    std::vector<int> cabecalhos, destaques;
    for (const timeano_* t : times) {
        std::vector<celula_grade> cab(num_colunas);
        cab[col_posicao].texto = QStringLiteral("%1ª Divisão")
                                     .arg(m.competicoes[static_cast<std::size_t>(t->competicao)].subcodigo);
        cab[col_posicao].negrito = true;
        // The index is taken before the push, so it is the header row's position in the model.
        cabecalhos.push_back(static_cast<int>(linhas.size()));
        linhas.push_back(std::move(cab));
        // Slots holding a player index of 0 or less are skipped, so a division may list fewer than
        // eleven players.
        for (int v = 0; v < 11; ++v)
            if (t->jogadores[v] > 0) linhas.push_back(linha_jogador(m, t->jogadores[v], t->clubes[v], pasta));
        // Built like a player row, then its position text is replaced with the label and a star
        // icon.
        std::vector<celula_grade> melhor = linha_jogador(m, t->melhor, t->clube_melhor, pasta);
        melhor[col_posicao].texto = QStringLiteral("Melhor jogador");
        melhor[col_posicao].icone = icone_estrela(14);
        melhor[col_jogador].negrito = true;
        destaques.push_back(static_cast<int>(linhas.size()));
        linhas.push_back(std::move(melhor));
    }
    modelo_grade* mod = lista_->modelo();
    mod->define_linhas(std::move(linhas));
    mod->define_cores_alternadas(QColor(0xF4, 0xF7, 0xEE), QColor(0xE2, 0xEB, 0xD9));
    // Each header row gets its own colours and a span over every column, so the division title
    // fills the row.
    for (int r : cabecalhos) {
        mod->define_cor_linha(r, QColor(0x24, 0x5B, 0x2D), QColor(0xFF, 0xE3, 0x6B));
        lista_->setSpan(r, 0, 1, num_colunas);
    }
    // Best-player rows get a single highlight colour.
    for (int r : destaques)
        mod->define_cor_linha(r, QColor(0xFF, 0xF1, 0xB8));

    fechar_ = new QPushButton(QStringLiteral("Fechar"), this);
    fechar_->setObjectName(QStringLiteral("fechar"));
    fechar_->setDefault(true);
    connect(fechar_, &QPushButton::clicked, this, &QDialog::accept);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(fechar_);
    auto* l = new QVBoxLayout(this);
    l->addWidget(rotulo_titulo(QStringLiteral("Time do ano"), this));
    l->addWidget(lista_, 1);
    l->addLayout(botoes);
    resize(560, 620);
}

// The event is ignored; the dialog is painted with the shared background only.
void dialogo_time_do_ano::paintEvent(QPaintEvent*) {
    pinta_fundo(*this, recursos_);
}
