// The main screen of one coach: the squad list with its columns, hints, colours and sorts, the club
// panel, the next match and the meetings with its opponent, the toolbar with the commands still to
// come shown disabled, the keys, the player commands and the shirt-number dialog.
#include "../opcoes/legibilidade.h"
#include "club/painel_clube.h"
#include "club/regras_elenco.h"
#include "colunas_inteiras.h"
#include "mundo_principal.h"
#include "opcoes/tela_opcoes.h"
#include "principal/dialogo_numero.h"
#include "principal/grade_elenco.h"
#include "principal/icones_principal.h"
#include "rodada/tela_classificacao.h"
#include "season/copa.h"
#include "season/temporada_nova.h"
#include "season/tipos_competicao.h"
#include "transfers/transferencia.h"
#include "widgets/cor_texto.h"
#include "widgets/rotulo_html.h"
#include "world/data.h"
#include "world/formatacao.h"
#include "world/nomes.h"
#include "world/paises.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>

using namespace principal_teste;

namespace {

// Each test gets a fresh session prepared from {3}, with the first human club stored in clube and
// made the current club before any screen is built, so every tela_principal made in a test shows
// this club. hoje is the session's current date, so offsets such as hoje + 5 or hoje - 1 count
// from the game's day and not from the wall clock.
struct tela : ::testing::Test {
    sessao_principal sp;
    std::int32_t clube = -1;
    double hoje = 0;
    void SetUp() override {
        sp.prepara({3});
        clube = sp.m().estado.clubes_humanos[0];
        sp.m().estado.clube_atual = clube;
        hoje = data_do_dia(sp.m());
    }
    Mundo& m() { return sp.m(); }
    // Returns a reference into m().jogadores, so writing through it changes the world the screen
    // reads when it is built or refreshed. There is no bounds check: p must be a valid player
    // index.
    jogador_& j(std::int32_t p) { return m().jogadores[static_cast<std::size_t>(p)]; }
};

// Reads the model's DisplayRole and not the view, so it also works on the hidden helper columns
// such as passet and salariot.
QString texto(const grade_elenco& g, int linha, int col) {
    return g.modelo()->index(linha, col).data().toString();
}
QString dica(const grade_elenco& g, int linha, int col) {
    return g.modelo()->index(linha, col).data(Qt::ToolTipRole).toString();
}
// Foreground by default; the tests pass Qt::BackgroundRole to read the row shading. A cell with no
// colour gives an invalid QColor, which compares unequal to any named colour.
QColor cor(const grade_elenco& g, int linha, int col, int papel = Qt::ForegroundRole) {
    return g.modelo()->index(linha, col).data(papel).value<QColor>();
}

// Lists, in model row order, the player index shown on each row. Tests compare it with
// elenco_ordenado to tell whether a header click reordered the rows.
std::vector<std::int32_t> ordem_da_grade(const grade_elenco& g) {
    std::vector<std::int32_t> r;
    for (int l = 0; l < g.modelo()->rowCount(); ++l)
        r.push_back(g.jogador_da_linha(l));
    return r;
}

// Sends a real mouse click 4 pixels inside the section's left edge and 4 pixels from the top, so
// the header's own sort handling runs. This needs the window shown and the section visible in the
// viewport.
void clica_cabecalho(grade_elenco& g, int col) {
    QHeaderView* h = g.horizontalHeader();
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(col) + 4, 4));
}

} // namespace

TEST_F(tela, grade_colunas_dicas_cores_e_ordem) {
    // Indices 1 to 7 are each given one condition below, so at least 8 players are required. Row 0
    // keeps the plain state that is used for the shirt-number and morale pictures and the white
    // row shading.
    const std::vector<std::int32_t> elenco = elenco_ordenado(m(), clube);
    ASSERT_GE(elenco.size(), 8u);
    const std::int32_t emprestado = elenco[1], oferecido = elenco[2], avenda = elenco[3], semana = elenco[4],
                       tres_semanas = elenco[5], expirado = elenco[6], estrela = elenco[7];
    // Gives every player the same age, a contract 400 days away and no star, so only the fields
    // set below tell the rows apart. With 400 days, no player outside the contract cases shows a
    // contract hint.
    for (std::int32_t p : elenco) {
        j(p).idade = 25;
        j(p).contrato_ate = hoje + 400;
        j(p).estrela = 0;
    }
    j(emprestado).emprestimo = emprestimo_aqui;
    j(emprestado).idade = 32;
    j(emprestado).habilidade1 = 99; // repaired before it is shown
    j(oferecido).emprestimo = emprestimo_oferecido;
    j(oferecido).lado = lado_esquerdo;
    j(avenda).avenda = 1;
    // preco_venda is stored multiplied by escala_dinheiro. The grid shows 1234567 in the hidden
    // passet column and the shortened and written-out forms in passe.
    j(avenda).preco_venda = 1234567 * escala_dinheiro;
    // Two league games of suspension give this row the "Suspenso" condition checked in the table
    // further down.
    j(avenda).suspensao[tipo_liga] = 2;
    j(semana).contrato_ate = hoje + 5;
    // Contract in 5 days gives the "1 semana" hint. Injured until hoje + 10 gives "Contundido".
    j(semana).lesionado_ate = hoje + 10;
    j(tres_semanas).contrato_ate = hoje + 15;
    // Contract in 15 days gives "menos de 3 semanas". Three league yellow cards give the condition
    // "Suspenso: 3 cartões amarelos".
    j(tres_semanas).amarelos[tipo_liga] = 3;
    // A contract that ended yesterday counts as expired. Equal skills 3 and 3 give the single-name
    // text, and this player has no condition picture or hint.
    j(expirado).contrato_ate = hoje - 1;
    j(expirado).habilidade1 = j(expirado).habilidade2 = 3;
    j(estrela).estrela = 1;
    j(estrela).habilidade1 = 4;
    j(estrela).habilidade2 = 6;

    // true marks the first screen after a new game. The death test below shows that such a screen
    // skips the half-second check.
    tela_principal t(sp.s, true);
    grade_elenco& g = *t.grade();
    using c = grade_elenco;

    // Columns by key, in order, the helper ones hidden.
    const QStringList chaves{"status",  "posicaojog", "condicao", "nome",     "funcaojog",   "forca",
                             "energia", "salario",    "passe",    "gols",     "habilidades", "idade",
                             "moral",   "id",         "passet",   "salariot", "nxstatus"};
    const QStringList titulos{"",        "P",     "",  "Nome", "Lado", "F", "Energia",
                              "Salário", "Passe", "G", "Car.", "I",    "M"};
    // The model has 17 columns. Only the first 13 have titles and stay visible; from col_id on
    // (id, passet, salariot, nxstatus) they are hidden helpers that carry raw numbers for sorting.
    ASSERT_EQ(g.modelo()->columnCount(), chaves.size());
    for (int i = 0; i < chaves.size(); ++i) {
        EXPECT_EQ(g.modelo()->headerData(i, Qt::Horizontal, Qt::UserRole).toString(), chaves[i]);
        EXPECT_EQ(g.isColumnHidden(i), i >= c::col_id) << i;
        if (i < titulos.size()) {
            EXPECT_EQ(g.modelo()->headerData(i, Qt::Horizontal).toString(), titulos[i]);
        }
    }

    // One row per professional, in the squad order; the count under the list.
    EXPECT_EQ(ordem_da_grade(g), elenco);
    // The count is elenco.size(), so every player returned by elenco_ordenado must have exactly
    // one row.
    EXPECT_EQ(t.rotulo_total()->texto(), QStringLiteral("<shad>%1 jogadores</shad>").arg(elenco.size()));

    auto linha = [&g](std::int32_t p) { return g.linha_do_jogador(p); };
    // marrom (128,0,0) and vermelho_escuro (139,0,0) are distinct values, so the test can tell the
    // sale colour from the contract colour.
    const QColor verde(0, 128, 0), marinho(0, 0, 128), marrom(128, 0, 0), vermelho_escuro(139, 0, 0),
        oliva(128, 128, 0);
    // A player on loan here (emprestimo_aqui) gets a green name and a green value.
    EXPECT_EQ(cor(g, linha(emprestado), c::col_nome), verde);
    EXPECT_EQ(cor(g, linha(emprestado), c::col_passe), verde);
    EXPECT_EQ(cor(g, linha(oferecido), c::col_nome), marinho);
    // The offered player was set to lado_esquerdo and shows "E". The listed player keeps the side
    // given by the session and shows "D".
    EXPECT_EQ(texto(g, linha(oferecido), c::col_lado), QStringLiteral("E"));
    EXPECT_EQ(texto(g, linha(avenda), c::col_lado), QStringLiteral("D"));
    // Listed for sale: the asking price, in short and long forms; value and salary maroon.
    EXPECT_EQ(texto(g, linha(avenda), c::col_passe), texto_qt(dinheiro_k(1234567)));
    EXPECT_EQ(dica(g, linha(avenda), c::col_passe), texto_qt(dinheiro_extenso(1234567)));
    EXPECT_EQ(texto(g, linha(avenda), c::col_passet), QStringLiteral("1234567"));
    EXPECT_EQ(cor(g, linha(avenda), c::col_passe), marrom);
    EXPECT_EQ(cor(g, linha(avenda), c::col_salario), marrom);
    // Contracts.
    EXPECT_EQ(dica(g, linha(semana), c::col_salario), QStringLiteral("Contrato expira em 1 semana"));
    EXPECT_EQ(cor(g, linha(semana), c::col_salario), vermelho_escuro);
    EXPECT_EQ(dica(g, linha(tres_semanas), c::col_salario),
              QStringLiteral("Contrato expira em menos de 3 semanas"));
    EXPECT_EQ(cor(g, linha(tres_semanas), c::col_salario), oliva);
    EXPECT_EQ(dica(g, linha(expirado), c::col_salario), QStringLiteral("Contrato expirado"));
    EXPECT_EQ(cor(g, linha(expirado), c::col_salario), vermelho_escuro);
    EXPECT_TRUE(dica(g, linha(estrela), c::col_salario).isEmpty());
    // The salary text is the stored salary divided by escala_dinheiro with its digits grouped.
    const std::int32_t salario = static_cast<std::int32_t>(j(estrela).salario / escala_dinheiro);
    EXPECT_EQ(texto(g, linha(estrela), c::col_salario), texto_qt(agrupa_digitos(salario)));
    // Conditions, each with its picture.
    const struct {
        std::int32_t jogador;
        const char* dica;
    } condicoes[] = {{avenda, "Suspenso"},
                     {semana, "Contundido"},
                     {tres_semanas, "Suspenso: 3 cartões amarelos"},
                     {estrela, "Jogador estrela"},
                     {expirado, ""}};
    // A picture is expected exactly when the hint is non-empty. For expirado, "" means neither a
    // hint nor a DecorationRole value.
    for (const auto& k : condicoes) {
        EXPECT_EQ(dica(g, linha(k.jogador), c::col_condicao), QString::fromUtf8(k.dica)) << k.dica;
        EXPECT_EQ(g.modelo()->index(linha(k.jogador), c::col_condicao).data(Qt::DecorationRole).isValid(),
                  *k.dica != 0)
            << k.dica;
    }
    // Age: red above 31, blue otherwise.
    EXPECT_EQ(cor(g, linha(emprestado), c::col_idade), QColor(Qt::red));
    // The loaned-in player is 32 and shows red; the offered player is 25 and shows blue.
    EXPECT_EQ(cor(g, linha(oferecido), c::col_idade), QColor(Qt::blue));
    // Characteristics: one name when both are equal, else abbreviations with the names as hint.
    const texto_celula igual = texto_habilidades(3, 3), duas = texto_habilidades(4, 6);
    EXPECT_EQ(texto(g, linha(expirado), c::col_habilidades), texto_qt(igual.texto));
    EXPECT_EQ(texto(g, linha(estrela), c::col_habilidades), texto_qt(duas.texto));
    EXPECT_EQ(dica(g, linha(estrela), c::col_habilidades), texto_qt(duas.dica));
    EXPECT_TRUE(texto(g, linha(estrela), c::col_habilidades).contains(QLatin1Char('/')));
    // habilidade1 was set to 99 before the screen was built. Reading it back from the world shows
    // the value was brought into 0..13.
    EXPECT_GE(j(emprestado).habilidade1, 0);
    EXPECT_LE(j(emprestado).habilidade1, 13);
    // Shirt numbers and morale as pictures.
    EXPECT_TRUE(g.modelo()->index(0, c::col_status).data(Qt::DecorationRole).isValid());
    EXPECT_TRUE(g.modelo()->index(0, c::col_moral).data(Qt::DecorationRole).isValid());
    // Rows alternate white and light yellow.
    EXPECT_EQ(cor(g, 0, c::col_nome, Qt::BackgroundRole), QColor(Qt::white));
    EXPECT_EQ(cor(g, 1, c::col_nome, Qt::BackgroundRole), QColor(0xFF, 0xFF, 0xE1));

    // "Salário" sorts by the number, both ways; "P" brings the squad order back.
    t.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&t));
    // Reads the hidden numeric salariot column, because the visible salary is grouped text and
    // would not compare as a number.
    auto salarios = [&] {
        std::vector<std::int32_t> r;
        for (int l = 0; l < g.modelo()->rowCount(); ++l)
            r.push_back(texto(g, l, c::col_salariot).toInt());
        return r;
    };
    // The first click sorts ascending and the second descending. After that the rows no longer
    // follow the squad order.
    clica_cabecalho(g, c::col_salario);
    std::vector<std::int32_t> s = salarios();
    EXPECT_TRUE(std::is_sorted(s.begin(), s.end()));
    clica_cabecalho(g, c::col_salario);
    s = salarios();
    EXPECT_TRUE(std::is_sorted(s.rbegin(), s.rend()));
    EXPECT_NE(ordem_da_grade(g), elenco);
    // Only a monotone order is required for passe, since the direction the first click on a new
    // column takes is not pinned here.
    clica_cabecalho(g, c::col_passe);
    std::vector<std::int32_t> v;
    for (int l = 0; l < g.modelo()->rowCount(); ++l)
        v.push_back(texto(g, l, c::col_passet).toInt());
    EXPECT_TRUE(std::is_sorted(v.begin(), v.end()) || std::is_sorted(v.rbegin(), v.rend()));
    // Clicking "P" must give back exactly the squad order from elenco_ordenado.
    clica_cabecalho(g, c::col_posicao);
    EXPECT_EQ(ordem_da_grade(g), elenco);
    salva_foto(t, QStringLiteral("principal_grade"));

    // With "Usar cores na lista de jogadores" the rows take their position's colour.
    m().estado.opcornalista = 1;
    for (std::int32_t p = 0; p < num_posicoes; ++p)
        m().estado.cores_posicao[p] = 0x00101010 * (p + 2);
    t.atualiza_grade();
    for (int l = 0; l < g.modelo()->rowCount(); ++l)
        EXPECT_EQ(cor(g, l, c::col_nome, Qt::BackgroundRole),
                  cor_de_registro(m().estado.cores_posicao[j(g.jogador_da_linha(l)).posicao]))
            << l;
    salva_foto(t, QStringLiteral("principal_grade_cores"));
}

// On a cup day the next-match panel names the cup and its stage, each leg and phase in its words.
TEST_F(tela, proximo_jogo_de_copa_diz_a_copa_e_a_fase) {
    // The club's real next fixture is turned into a cup match in place. A new screen is built for
    // each case so the panel is composed from the changed fixture.
    const proximo_jogo_ p = proximo_jogo(m(), clube);
    ASSERT_GE(p.partida, 0);
    partida_& f = m().partidas[static_cast<std::size_t>(p.partida)];
    f.tipo = tipo_copa;
    f.competicao = 0; // Brazil, the only country in play
    ASSERT_EQ(m().paises[0].pais, pais_brasil);
    // The panel is HTML, so the opponent's name is expected escaped.
    const QString adversario =
        texto_qt(m().times[static_cast<std::size_t>(p.adversario)].nome.utf8()).toHtmlEscaped();
    const QString local = p.em_casa ? QStringLiteral("Casa - ") : QStringLiteral("Fora - ");
    const std::pair<std::int32_t, QString> fases[] = {{fase_preliminar, QStringLiteral("Fase preliminar")},
                                                      {fase_primeira, QStringLiteral("1ª fase")},
                                                      {fase_oitavas, QStringLiteral("Oitavas de final")},
                                                      {fase_quartas, QStringLiteral("Quartas de final")},
                                                      {fase_semifinal, QStringLiteral("Semi-final")},
                                                      {fase_final, QStringLiteral("Final")}};
    // 6 phases times 2 legs give 12 screens. The phase goes in rodada and the leg number in turno,
    // and the leg shows as "1º jogo" or "2º jogo".
    for (const auto& [fase, nome] : fases)
        for (std::int32_t jogo : {1, 2}) {
            f.rodada = fase;
            f.turno = jogo;
            tela_principal t(sp.s, true);
            EXPECT_EQ(t.painel_proximo_jogo()->texto(),
                      QStringLiteral("<shad>") + adversario +
                          QStringLiteral("</shad><br><shad>Copa do Brasil</shad><br><shad>") + local + nome +
                          QStringLiteral(" - %1º jogo</shad>").arg(jogo));
            if (fase == fase_preliminar && jogo == 1) salva_foto(t, QStringLiteral("principal_proximo_jogo_copa"));
        }
}

// cd 73 and ct 41 must show directly as the two bar values. The first screen lives in an inner
// block so it is destroyed before the head-to-head records and the league place are added.
TEST_F(tela, paineis_do_clube_do_jogo_e_dos_confrontos) {
    time_& t0 = m().times[static_cast<std::size_t>(clube)];
    t0.cd = 73;
    t0.ct = 41;
    const proximo_jogo_ p = proximo_jogo(m(), clube);
    ASSERT_GE(p.adversario, 0);
    {
        tela_principal t(sp.s, true);
        EXPECT_EQ(t.nome_clube()->text(), texto_qt(t0.nome.utf8()));
        EXPECT_EQ(t.barra_cd()->value(), 73);
        EXPECT_EQ(t.barra_ct()->value(), 41);
        EXPECT_EQ(t.rotulo_moral()->toolTip(), QString::fromUtf8(texto_moral_time(t0.moral_time)));
        EXPECT_GE(t0.moral_time, 1);
        EXPECT_EQ(t.findChild<rotulo_html*>(QStringLiteral("divisao"))->texto(),
                  QStringLiteral("<shad>%1ª divisão</shad>").arg(t0.divisao));
        // The cash is divided by escala_dinheiro and written out after "$".
        const auto caixa = static_cast<std::int32_t>(t0.caixa / escala_dinheiro);
        EXPECT_EQ(t.findChild<rotulo_html*>(QStringLiteral("caixa"))->texto(),
                  QStringLiteral("<shad>$") + texto_qt(dinheiro_extenso(caixa)) + QStringLiteral("</shad>"));
        EXPECT_TRUE(t.findChild<rotulo_html*>(QStringLiteral("tecnico"))
                        ->texto()
                        .startsWith(QStringLiteral("<shad><b>Téc:</b><u>")));
        EXPECT_TRUE(
            t.findChild<rotulo_html*>(QStringLiteral("data"))->texto().contains(texto_qt(data_curta(hoje))));
        // A referee must exist for the next match; his name appears only in the tooltip.
        const std::int32_t arbitro = arbitro_do_jogo(m(), clube);
        ASSERT_GT(arbitro, 0);
        EXPECT_EQ(t.rotulo_arbitro()->toolTip(),
                  QStringLiteral("Árbitro: ") + texto_qt(nome_arbitro(arbitro)));

        // Before the first round: no position of the opponent.
        const QString jogo = t.painel_proximo_jogo()->texto();
        const QString local = p.em_casa ? QStringLiteral("Casa - ") : QStringLiteral("Fora - ");
        EXPECT_EQ(
            jogo,
            QStringLiteral("<shad>") +
                texto_qt(m().times[static_cast<std::size_t>(p.adversario)].nome.utf8()).toHtmlEscaped() +
                QStringLiteral("</shad><br><shad>Campeonato ") + texto_qt(adjetivo_liga(t0.pais)) +
                QStringLiteral("</shad><br><shad>") + local + QStringLiteral("1ª rodada/1º turno</shad>"));
        // With no records, the panel shows 0 games, the first-meeting line and the past seasons
        // heading.
        const QString confrontos = t.painel_confrontos()->texto();
        EXPECT_TRUE(confrontos.contains(QStringLiteral("Histórico de Confrontos  0 jogos (0 empates)")));
        EXPECT_TRUE(confrontos.contains(QStringLiteral("Este é o primeiro jogo entre estes times")));
        EXPECT_TRUE(confrontos.contains(QStringLiteral("Últimas temporadas")));
        t.resize(1180, 680);
        salva_foto(t, QStringLiteral("principal_paineis"));
    }

    // Two earlier meetings, one drawn, and the club ranked in the league.
    m().arquivo.confrontos.push_back({clube, p.adversario, 2, 1, 0, tipo_liga});
    m().arquivo.confrontos.push_back({p.adversario, clube, 1, 1, 0, tipo_liga});
    // colocacao 4 adds "- 4º colocado" to the division label of the newly built screen.
    t0.colocacao[tipo_liga] = 4;
    tela_principal t(sp.s, true);
    EXPECT_EQ(t.findChild<rotulo_html*>(QStringLiteral("divisao"))->texto(),
              QStringLiteral("<shad>%1ª divisão - 4º colocado</shad>").arg(t0.divisao));
    const QString confrontos = t.painel_confrontos()->texto();
    EXPECT_TRUE(confrontos.contains(QStringLiteral("Histórico de Confrontos  2 jogos (1 empate)")));
    EXPECT_TRUE(confrontos.contains(QStringLiteral("V: 1  D: 0  GP: 3  GC: 2")));
    EXPECT_TRUE(confrontos.contains(QStringLiteral("V: 0  D: 1  GP: 2  GC: 3")));
    EXPECT_TRUE(confrontos.contains(QStringLiteral("Último jogo")));
    EXPECT_TRUE(confrontos.contains(QStringLiteral("(ver todos os confrontos)")));
    EXPECT_FALSE(confrontos.contains(QStringLiteral("primeiro jogo")));
}

TEST_F(tela, barra_teclas_e_comandos_que_ainda_virao) {
    // With national cups off, acao_tabela_copa must be hidden. The second-phase command follows
    // jogar_continental1.
    m().estado.jogar_copa = 0;
    tela_principal t(sp.s, true);
    const QStringList dicas{"Opções",
                            "Calendário de partidas",
                            "Finanças",
                            "Tabela de classificação - F5",
                            "Academia de Juniores - F6",
                            "Estádio",
                            "Ver todos os times - F8",
                            "Procurar jogador - F7",
                            "Informações do técnicos",
                            "Campeões e estatísticas",
                            "Caixa de emails"};
    // Only the options menu, the calendar's menu (the friendlies), the finances, the league tables, the
    // club browser, the player search, the coaches' menu and the inbox have their screens already.
    for (int i = 0; i < 11; ++i) {
        ASSERT_NE(t.botao_barra(i), nullptr);
        EXPECT_EQ(t.botao_barra(i)->toolTip(), dicas[i]);
        // The disabled buttons are 4, 5 and 9: juniors, stadium and champions. These match
        // acao_juniores, acao_estadio and acao_campeoes, which are disabled in the command table
        // below.
        EXPECT_EQ(t.botao_barra(i)->isEnabled(), i <= 3 || i == 6 || i == 7 || i == 8 || i == 10) << i;
    }
    // The bar has exactly 11 buttons, and asking for a twelfth gives null.
    EXPECT_EQ(t.botao_barra(11), nullptr);

    // Every command is there, with its key; the ones of later screens are disabled.
    const struct {
        const char* nome;
        QKeySequence tecla;
        bool ativa;
    } acoes[] = {
        {"acao_salvar", QKeySequence(Qt::Key_F2), true},
        {"acao_opcoes", QKeySequence(Qt::Key_F3), true},
        {"acao_demissao", {}, true},
        {"acao_sair", {}, true},
        {"acao_sobre", {}, true},
        {"acao_jogos_time", QKeySequence(Qt::Key_F4), true},
        {"acao_tabela_jogos", QKeySequence(Qt::CTRL | Qt::Key_T), false},
        {"acao_tabela_sulamericana", {}, false},
        {"acao_amistosos", QKeySequence(Qt::Key_F9), true},
        {"acao_financas", QKeySequence(Qt::CTRL | Qt::Key_F), true},
        {"acao_emprestimo_bancario", {}, true},
        {"acao_classificacao", QKeySequence(Qt::Key_F5), true},
        {"acao_juniores", QKeySequence(Qt::Key_F6), false},
        {"acao_estadio", {}, false},
        {"acao_procurar", QKeySequence(Qt::Key_F7), true},
        {"acao_times", QKeySequence(Qt::Key_F8), true},
        {"acao_ranking_tecnicos", {}, true},
        {"acao_adicionar_tecnicos", {}, true},
        {"acao_contratacoes_tecnicos", {}, false},
        {"acao_campeoes", QKeySequence(Qt::Key_F10), false},
        {"acao_artilheiros", QKeySequence(Qt::Key_F11), false},
        {"acao_ranking_clubes", {}, false},
        {"acao_transferencias", {}, false},
        {"acao_historico_confrontos", {}, false},
        {"acao_time_rodada", {}, false},
        {"acao_bola_ouro", {}, false},
        {"acao_time_ano", {}, false},
        {"acao_emails", {}, true},
    };
    // Shortcuts are checked only where the table gives one. acao_jogos_time also has Ctrl+J, which
    // is checked separately.
    for (const auto& a : acoes) {
        QAction* acao = t.acao(QString::fromLatin1(a.nome));
        ASSERT_NE(acao, nullptr) << a.nome;
        EXPECT_EQ(acao->isEnabled(), a.ativa) << a.nome;
        if (!a.tecla.isEmpty()) {
            EXPECT_TRUE(acao->shortcuts().contains(a.tecla)) << a.nome;
        }
    }
    EXPECT_TRUE(
        t.acao(QStringLiteral("acao_jogos_time"))->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_J)));
    // National cups off: "Tabela Copa" is hidden.
    EXPECT_FALSE(t.acao(QStringLiteral("acao_tabela_copa"))->isVisible());
    EXPECT_EQ(t.acao(QStringLiteral("acao_segunda_fase"))->isVisible(), m().estado.jogar_continental1 != 0);

    // F5 and F3 open their screens; the window system's close is ignored.
    t.show();
    t.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&t));
    int tabelas = 0, opcoes = 0;
    t.define_ao_abrir_classificacao([&](tela_classificacao& c) {
        ++tabelas;
        c.accept();
    });
    t.define_ao_abrir_opcoes([&](tela_opcoes& o) {
        ++opcoes;
        o.accept();
    });
    QTest::keyClick(&t, Qt::Key_F5);
    t.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&t));
    QTest::keyClick(&t, Qt::Key_F3);
    EXPECT_EQ(tabelas, 1);
    EXPECT_EQ(opcoes, 1);
    // Bar button 3 is the tables button (tooltip "F5"), so clicking it opens a second tables
    // dialog.
    t.botao_barra(3)->click();
    EXPECT_EQ(tabelas, 2);
    // permite_fechar lets the screen close when it is destroyed. Every test that shows a main
    // screen ends with it.
    t.close();
    EXPECT_TRUE(t.isVisible());
    t.permite_fechar();
}

TEST_F(tela, comandos_do_jogador_e_numero_da_camisa) {
    const std::vector<std::int32_t> elenco = elenco_ordenado(m(), clube);
    // velho is made 33 and given number 10; outro wears 7. Together they set up the retirement
    // rule and the shirt-number swap.
    const std::int32_t velho = elenco[2], listado = elenco[3], outro = elenco[4];
    j(velho).idade = 33;
    j(listado).avenda = 1;
    j(listado).preco_venda = 5000 * escala_dinheiro;
    j(velho).numero = 10;
    j(outro).numero = 7;
    tela_principal t(sp.s, true);

    // The retirement, the sale and the contract renewal follow the rule.
    t.seleciona(velho);
    EXPECT_EQ(t.jogador_selecionado(), velho);
    EXPECT_TRUE(t.painel_jogador()->texto().contains(texto_qt(j(velho).nome.utf8())));
    EXPECT_TRUE(t.painel_jogador()->texto().contains(QStringLiteral("<B>C.A.:</B>")));
    EXPECT_TRUE(t.botao_aposentar()->isEnabled());
    EXPECT_TRUE(t.botao_vender()->isEnabled());
    EXPECT_TRUE(t.botao_contrato()->isEnabled());
    // "permitido" is a property kept apart from enabled; both the button and the menu action must
    // report it.
    EXPECT_TRUE(t.botao_aposentar()->property("permitido").toBool());
    EXPECT_TRUE(t.botao_retirar_lista()->isHidden());
    // menu_jogador brings the menu's actions up to date for the selected player, so their states
    // are read after this call.
    QMenu* menu = t.menu_jogador();
    EXPECT_TRUE(t.acao(QStringLiteral("menu_aposentar"))->property("permitido").toBool());
    EXPECT_TRUE(t.acao(QStringLiteral("menu_propor_contrato"))->isEnabled());
    EXPECT_TRUE(t.acao(QStringLiteral("menu_aposentar"))->isEnabled());
    // Our own player is neither buyable nor borrowed, so "Comprar" and "Cancelar empréstimo" are
    // hidden, and the history entry is disabled.
    EXPECT_FALSE(t.acao(QStringLiteral("menu_historico"))->isEnabled());
    EXPECT_TRUE(t.acao(QStringLiteral("menu_vender"))->isEnabled());
    EXPECT_TRUE(t.acao(QStringLiteral("menu_emprestimo"))->isEnabled());
    EXPECT_FALSE(t.acao(QStringLiteral("menu_comprar"))->isVisible());
    EXPECT_FALSE(t.acao(QStringLiteral("menu_cancelar_emprestimo"))->isVisible());
    ASSERT_NE(menu, nullptr);

    // "Escolher número": number 7 goes to the selected player, whose old 10 goes to the one who wore 7.
    QAction* numero = t.acao(QStringLiteral("menu_numero"));
    ASSERT_TRUE(numero->isEnabled());
    bool abriu = false;
    // Runs when the dialog opens. The list has one row per squad player and the spin box starts at
    // the player's current 10. Setting 7 and clicking "ok" swaps the two numbers.
    t.define_ao_abrir_numero([&](dialogo_numero& d) {
        abriu = true;
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Escolher número"));
        EXPECT_EQ(d.lista()->rowCount(), static_cast<int>(elenco.size()));
        EXPECT_EQ(d.jogador(), velho);
        EXPECT_EQ(d.caixa_numero()->value(), 10);
        salva_foto(d, QStringLiteral("principal_numero"));
        d.caixa_numero()->setValue(7);
        d.findChild<QPushButton*>(QStringLiteral("ok"))->click();
    });
    numero->trigger();
    EXPECT_TRUE(abriu);
    EXPECT_EQ(j(velho).numero, 7);
    EXPECT_EQ(j(outro).numero, 10);
    // The selection survives the dialog and the grid refresh.
    EXPECT_EQ(t.jogador_selecionado(), velho);

    // A listed player: "Retirar da lista de venda" shows and takes him off the list.
    t.seleciona(listado);
    ASSERT_FALSE(t.botao_retirar_lista()->isHidden());
    // While the player is listed, passet holds the asking price 5000. After he is withdrawn it
    // holds passe / escala_dinheiro.
    const int linha = t.grade()->linha_do_jogador(listado);
    EXPECT_EQ(t.grade()->modelo()->index(linha, grade_elenco::col_passet).data().toInt(), 5000);
    t.botao_retirar_lista()->click();
    EXPECT_EQ(j(listado).avenda, 0);
    EXPECT_TRUE(t.botao_retirar_lista()->isHidden());
    EXPECT_EQ(t.grade()
                  ->modelo()
                  ->index(t.grade()->linha_do_jogador(listado), grade_elenco::col_passet)
                  .data()
                  .toInt(),
              static_cast<int>(j(listado).passe / escala_dinheiro));
}

// The loan commands of the player menu: offering players for loan (two at most, players lent out
// counting), and a borrowed player sent back or bought at his value when the cash covers it.
TEST_F(tela, emprestimos_pelo_menu_do_jogador) {
    const std::vector<std::int32_t> elenco = elenco_ordenado(m(), clube);
    const std::int32_t a = elenco[2], b = elenco[3], c = elenco[4];
    // false means this is not the first screen after a new game.
    tela_principal t(sp.s, false);
    // Selects the player, refreshes the menu, requires the action to be enabled, then triggers it.
    auto aciona = [&](std::int32_t p, const char* nome) {
        t.seleciona(p);
        t.menu_jogador();
        QAction* acao = t.acao(QString::fromLatin1(nome));
        EXPECT_TRUE(acao->isEnabled()) << nome;
        acao->trigger();
    };
    // Offering a player for loan sets emprestimo to 1, and the same menu entry then reads "Não pôr
    // para empréstimo".
    aciona(a, "menu_emprestimo");
    EXPECT_EQ(j(a).emprestimo, 1);
    t.seleciona(a);
    t.menu_jogador();
    EXPECT_EQ(t.acao(QStringLiteral("menu_emprestimo"))->text(), QStringLiteral("Não pôr para empréstimo"));
    // Another club borrows one of ours: with one offered and one lent out, the third cannot be offered.
    std::int32_t outro = 0;
    while (outro == clube)
        ++outro;
    // After b is lent, one player is offered (a) and one is lent out (b). That reaches the limit
    // of two, so c's entry must be disabled.
    ASSERT_TRUE(empresta(m(), b, outro));
    t.seleciona(c);
    t.menu_jogador();
    EXPECT_FALSE(t.acao(QStringLiteral("menu_emprestimo"))->isEnabled());
    aciona(a, "menu_emprestimo"); // withdrawn
    EXPECT_EQ(j(a).emprestimo, 0);

    // A player borrowed from the other club: "Comprar jogador" asks the cash for his value, whatever his
    // asking price says.
    std::int32_t emprestado = -1;
    // Picks the first non-junior player of the other club. b is skipped because it is now placed
    // at that club.
    for (std::size_t p = 1; p < m().jogadores.size() && emprestado < 0; ++p)
        if (m().jogadores[p].time == outro && !m().jogadores[p].junior && static_cast<std::int32_t>(p) != b)
            emprestado = static_cast<std::int32_t>(p);
    ASSERT_TRUE(empresta(m(), emprestado, clube));
    t.atualiza_grade();
    // The asking price is made 100 times the value, so the purchase is shown to charge
    // preco_compra_emprestado and not preco_venda.
    j(emprestado).preco_venda = j(emprestado).passe * 100;
    const std::int64_t valor = preco_compra_emprestado(m(), emprestado);
    // With cash one unit below the value the purchase is disabled. With cash exactly equal to it
    // the purchase goes through, leaving the cash at 0.
    m().times[static_cast<std::size_t>(clube)].caixa = (valor - 1) * escala_dinheiro;
    t.seleciona(emprestado);
    t.menu_jogador();
    EXPECT_TRUE(t.acao(QStringLiteral("menu_comprar"))->isVisible());
    EXPECT_FALSE(t.acao(QStringLiteral("menu_comprar"))->isEnabled());
    m().times[static_cast<std::size_t>(clube)].caixa = valor * escala_dinheiro;
    aciona(emprestado, "menu_comprar");
    EXPECT_EQ(j(emprestado).time, clube);
    EXPECT_EQ(j(emprestado).emprestimo, 0);
    EXPECT_EQ(m().times[static_cast<std::size_t>(clube)].caixa, 0);

    // "Cancelar Empréstimo" sends the borrowed player home.
    std::int32_t volta = -1;
    // A second borrowed player from the same club; cancelling the loan returns him there and
    // removes his row.
    for (std::size_t p = 1; p < m().jogadores.size() && volta < 0; ++p)
        if (m().jogadores[p].time == outro && !m().jogadores[p].junior && static_cast<std::int32_t>(p) != b)
            volta = static_cast<std::int32_t>(p);
    ASSERT_TRUE(empresta(m(), volta, clube));
    t.atualiza_grade();
    aciona(volta, "menu_cancelar_emprestimo");
    EXPECT_EQ(j(volta).time, outro);
    EXPECT_EQ(t.grade()->linha_do_jogador(volta), -1);
    t.permite_fechar();
}

TEST_F(tela, falecimento_meio_segundo_depois_de_mostrar) {
    const std::int32_t velho = elenco_ordenado(m(), clube)[5];
    // At age 61 this player is the one the death check picks. The league points are saved so the
    // 5-point deduction can be checked.
    j(velho).idade = 61;
    const std::int32_t pontos = m().times[static_cast<std::size_t>(clube)].pontos[tipo_liga];
    {
        // The first screen after a new game skips the check.
        tela_principal t(sp.s, true);
        t.show();
        QTest::qWait(700);
        EXPECT_EQ(t.aviso_falecimento(), nullptr);
        EXPECT_EQ(j(velho).time, clube);
        t.permite_fechar();
    }
    // A screen built with false runs the check: there is no notice right at show, one appears
    // within 3 s, the player's time becomes -1, his row goes away, and the club loses 5 league
    // points.
    tela_principal t(sp.s, false);
    const int linhas = t.grade()->modelo()->rowCount();
    t.show();
    EXPECT_EQ(t.aviso_falecimento(), nullptr); // not before the screen has been up for a moment
    ASSERT_TRUE(QTest::qWaitFor([&] { return t.aviso_falecimento() != nullptr; }, 3000));
    QMessageBox* aviso = t.aviso_falecimento();
    EXPECT_EQ(aviso->windowTitle(), QString::fromUtf8(titulo_falecimento));
    EXPECT_EQ(aviso->text(), QString::fromUtf8(texto_falecimento));
    EXPECT_EQ(aviso->informativeText(), QString::fromUtf8(texto_falecimento_pontos));
    EXPECT_EQ(j(velho).time, -1);
    EXPECT_EQ(t.grade()->modelo()->rowCount(), linhas - 1);
    EXPECT_EQ(t.grade()->linha_do_jogador(velho), -1);
    EXPECT_EQ(m().times[static_cast<std::size_t>(clube)].pontos[tipo_liga], pontos - 5);
    // The notice must be readable before its picture is saved.
    espera_legivel(*aviso, QStringLiteral("aviso de falecimento"));
    salva_foto(*aviso, QStringLiteral("principal_falecimento"));
    aviso->accept();
    t.permite_fechar();
}

// On a 1366 x 768 screen, in the size the screen opens with and maximized, the squad list shows every
// column whole, with the widest texts a squad holds: a name of 20 letters (shortened only in the smaller
// window), the longest characteristics written in full, a salary and a value near their largest; and
// again once sorted by value.
TEST_F(tela, grade_inteira_em_tela_1366x768) {
    const std::vector<std::int32_t> elenco = elenco_ordenado(m(), clube);
    ASSERT_GE(elenco.size(), 3u);
    // Three players carry the widest texts: the longest skill names written in full, a 20-letter
    // name, a salary of 999 999, a value of 999 999 999 and the lowest morale.
    j(elenco[0]).habilidade1 = j(elenco[0]).habilidade2 = 1; // "Def. penalti" (a goalkeeper's)
    j(elenco[1]).nome.define("Carlos Eduardo Souza");
    j(elenco[1]).habilidade1 = j(elenco[1]).habilidade2 = 9; // "Finalização"
    j(elenco[1]).salario = std::int64_t{999'999} * escala_dinheiro;
    j(elenco[1]).passe = std::int64_t{999'999'999} * escala_dinheiro;
    j(elenco[2]).habilidade1 = j(elenco[2]).habilidade2 = 12; // "Resistência"
    j(elenco[2]).moral = 1;
    tela_principal t(sp.s, true);
    t.show();
    // The screen's opening size and 1366 x 700. Passing -1 means no column may be shortened;
    // col_nome allows only the name column to be shortened.
    const QSize tamanhos[] = {t.size(), QSize(1366, 700)};
    for (const QSize& tamanho : tamanhos) {
        t.resize(tamanho);
        QTest::qWait(20);
        const QString onde = QStringLiteral("%1x%2").arg(tamanho.width()).arg(tamanho.height());
        salva_foto(t, QStringLiteral("principal_") + onde);
        // Only in the smaller window may a name this long be shortened.
        espera_colunas_inteiras(*t.grade(), onde, tamanho.width() < 1366 ? grade_elenco::col_nome : -1);
    }
    // The check is repeated at the opening size once the grid is sorted by value, again allowing
    // only the name column to be shortened.
    t.resize(tamanhos[0]);
    clica_cabecalho(*t.grade(), grade_elenco::col_passe);
    QTest::qWait(20);
    salva_foto(t, QStringLiteral("principal_por_passe"));
    espera_colunas_inteiras(*t.grade(), QStringLiteral("ordenada por passe"), grade_elenco::col_nome);
    t.permite_fechar();
}
