/*
 * A window for the upcoming day of play. It shows the season title, the date with its weekday and
 * the kind of day, and a table row for each human coach with a valid club: coach and nationality
 * flag, club and crest, the club's league competition, and the club's match on that date.
 * Everything is read once from the session's world in the constructor, with no refresh. "Jogar
 * rodada" is enabled only when tipo_jogavel accepts the day type. Closing emits fechada at most
 * once.
 */
#include "novo_jogo/tela_primeiro_dia.h"

#include "database/imagens_clube.h"
#include "match/rodada.h"
#include "season/competicoes.h"
#include "season/temporada_nova.h"
#include "season/tipos_competicao.h"
#include "setup/sessao.h"
#include "world/data.h"
#include "world/indice.h"
#include "world/nomes.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Column indices of the table; num_colunas is the column count.
enum coluna { col_tecnico, col_time, col_competicao, col_jogo, num_colunas };

// Returns an empty string for an index outside m.times.
QString nome_clube(const Mundo& m, std::int32_t c) {
    return indice_valido(m.times, c) ? texto_qt(m.times[static_cast<std::size_t>(c)].nome.utf8()) : QString();
}

// Only ItemIsEnabled, so cells can be neither selected nor edited.
QTableWidgetItem* celula(const QString& texto, const QIcon& icone = {}) {
    auto* i = new QTableWidgetItem(icone, texto);
    i->setFlags(Qt::ItemIsEnabled);
    return i;
}

} // namespace

// Both continental types share one label, and any type not listed falls to "Nenhum jogo".
QString tela_primeiro_dia::descricao_tipo(std::int32_t tipo) {
    switch (tipo) {
    case tipo_liga:
        return QStringLiteral("Campeonato nacional");
    case tipo_copa:
        return QStringLiteral("Copa nacional");
    case tipo_estadual:
        return QStringLiteral("Campeonatos estaduais");
    case tipo_continental1:
    case tipo_continental2:
        return QStringLiteral("Copas continentais");
    case tipo_mundial:
        return QStringLiteral("Mundial de Clubes");
    case tipo_copa_mundo:
        return QStringLiteral("Copa do Mundo");
    case tipo_copa_america:
        return QStringLiteral("Copa América");
    case tipo_eurocopa:
        return QStringLiteral("Eurocopa");
    case tipo_recopa:
        return QStringLiteral("Recopa");
    case tipo_amistoso:
        return QStringLiteral("Amistosos");
    default:
        return QStringLiteral("Nenhum jogo");
    }
}

// primeiro only changes the wording of the date line.
tela_primeiro_dia::tela_primeiro_dia(sessao& s, QWidget* pai, bool primeiro)
    : tela_fundo(s.recursos, pai), sessao_(s) {
    setObjectName(QStringLiteral("tela_primeiro_dia"));
    setWindowTitle(QStringLiteral("Quintavo 2015"));
    const Mundo& m = sessao_.mundo;
    const estado_jogo_& e = m.estado;

    // The season number is an offset from ano_base_temporada.
    auto* titulo = new QLabel(QStringLiteral("Temporada %1").arg(ano_base_temporada + e.temporada), this);
    titulo->setObjectName(QStringLiteral("titulo"));

    // This one date feeds the weekday, the date text and the search for each club's match.
    const double data = data_do_dia(m);
    dia_ = new QLabel(this);
    dia_->setObjectName(QStringLiteral("rotulo_dia"));
    dia_->setStyleSheet(QStringLiteral("font-size: 12pt; font-weight: bold;"));
    dia_->setText((primeiro ? QStringLiteral("Primeiro dia de jogo: %1, %2 — %3")
                            : QStringLiteral("Próximo dia de jogo: %1, %2 — %3"))
                      .arg(texto_qt(nome_dia_semana(dia_semana(data))), texto_qt(data_curta(data)),
                           descricao_tipo(e.tipo_dia)));

    tabela_ = new QTableWidget(0, num_colunas, this);
    tabela_->setObjectName(QStringLiteral("tabela_humanos"));
    tabela_->setHorizontalHeaderLabels({QStringLiteral("Técnico"), QStringLiteral("Time"),
                                        QStringLiteral("Competição"), QStringLiteral("Jogo do dia")});
    tabela_->verticalHeader()->hide();
    tabela_->verticalHeader()->setDefaultSectionSize(24);
    tabela_->setSelectionMode(QAbstractItemView::NoSelection);
    tabela_->setIconSize(QSize(18, 18));
    tabela_->setAlternatingRowColors(true);
    tabela_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tabela_->horizontalHeader()->setSectionResizeMode(col_jogo, QHeaderView::Stretch);
    // In the order the coaches chose.
    for (std::int32_t h = 0; h < e.num_humanos && h < max_humanos; ++h) {
        const std::int32_t c = e.clubes_humanos[h];
        if (!indice_valido(m.times, c)) continue;
        const time_& t = m.times[static_cast<std::size_t>(c)];
        const int linha = tabela_->rowCount();
        tabela_->insertRow(linha);
        QString tecnico;
        QIcon bandeira;
        // A club whose coach index is invalid gets a blank name and no flag.
        if (indice_valido(m.tecnicos, t.tecnico)) {
            const tecnico_& k = m.tecnicos[static_cast<std::size_t>(t.tecnico)];
            tecnico = texto_qt(k.nome.utf8());
            bandeira = icone_bandeira(sessao_.recursos, k.nacionalidade);
        }
        tabela_->setItem(linha, col_tecnico, celula(tecnico, bandeira));
        tabela_->setItem(linha, col_time,
                         celula(nome_clube(m, c), icone_escudo(escudo_clube(m, c, sessao_.pasta))));
        // Always the club's league for its country and division, even when the day's match is in
        // another competition.
        const std::int32_t comp = numero_competicao(m, tipo_liga, t.pais, t.divisao);
        tabela_->setItem(linha, col_competicao, celula(texto_qt(nome_competicao(m, comp))));
        // A negative result means no match on this date, which keeps the "não joga" text.
        const std::int32_t p = partida_do_clube_na_data(m.partidas, c, data);
        QString jogo = QStringLiteral("não joga neste dia");
        if (p >= 0) {
            const partida_& x = m.partidas[static_cast<std::size_t>(p)];
            jogo = QStringLiteral("%1 x %2").arg(nome_clube(m, x.mandante), nome_clube(m, x.visitante));
            // The round number is added only for league matches.
            if (x.tipo == tipo_liga) jogo += QStringLiteral(" (%1ª rodada)").arg(x.rodada);
        }
        tabela_->setItem(linha, col_jogo, celula(jogo));
    }

    auto* nota = new QLabel(QStringLiteral("A tela principal do técnico chega numa próxima versão do jogo. "
                                           "Ao fechar esta janela você volta ao início."),
                            this);
    jogar_ = new QPushButton(QStringLiteral("Jogar rodada >>"), this);
    jogar_->setObjectName(QStringLiteral("jogar_rodada"));
    // Any other day type leaves the button disabled.
    jogar_->setEnabled(tipo_jogavel(e.tipo_dia));
    connect(jogar_, &QPushButton::clicked, this, &tela_primeiro_dia::jogar_rodada);
    nota->setProperty("nota", true);
    nota->setWordWrap(true);

    auto* fechar = new QPushButton(QStringLiteral("Fechar"), this);
    fechar->setObjectName(QStringLiteral("fechar"));
    connect(fechar, &QPushButton::clicked, this, &QWidget::close);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(nota, 1);
    botoes->addWidget(fechar);
    botoes->addWidget(jogar_);

    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(18, 12, 18, 14);
    l->addWidget(titulo);
    l->addWidget(dia_);
    l->addWidget(tabela_, 1);
    l->addLayout(botoes);
    resize(760, 360);
}

void tela_primeiro_dia::closeEvent(QCloseEvent* evento) {
    // Accepted first; the flag then makes fechada fire only on the first close.
    evento->accept();
    if (!fechada_) {
        fechada_ = true;
        emit fechada();
    }
}
