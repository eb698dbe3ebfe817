// The line-up screen on a small league's first day, driven by object names: the opening state, the
// automatic selection of every formation, drops of rows and shirts (and the ones that change nothing),
// "Jogar >>" refusing and storing, the tactics, captain, taker and shirt set, the default line-up and the
// saved tactics dialog.
#include "../../database/ajuda_base.h"
#include "../opcoes/legibilidade.h"
#include "../principal/colunas_inteiras.h"
#include "../rodada/mundo_rodada.h"
#include "escalacao/campo_escalacao.h"
#include "escalacao/lista_escalacao.h"
#include "escalacao/tela_escalacao.h"
#include "match/em_campo.h"
#include "match/tema_partida.h"
#include "persistence/opcoes.h"
#include "widgets/rotulo_html.h"
#include "world/nomes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <set>

using namespace rodada_teste;

namespace {

struct escalacao_tela : ::testing::Test {
    sessao s;
    void SetUp() override {
        prepara_sessao(s);
        Mundo& m = s.mundo;
        m.estado.opescalacao = 0;
        m.estado.tecnico_atual = m.times[0].tecnico;
    }
    Mundo& m() { return s.mundo; }
    jogador_& j(std::int32_t p) { return s.mundo.jogadores[static_cast<std::size_t>(p)]; }

    // The club's listed players of one position.
    std::vector<std::int32_t> da_posicao(std::int32_t posicao) {
        std::vector<std::int32_t> lista;
        for (std::size_t p = 1; p < m().jogadores.size(); ++p)
            if (m().jogadores[p].time == 0 && !m().jogadores[p].junior && m().jogadores[p].posicao == posicao)
                lista.push_back(static_cast<std::int32_t>(p));
        return lista;
    }
};

campo_escalacao* campo(const tela_escalacao& t) {
    return filho<campo_escalacao>(t, "campo");
}

// Drops a squad row (player p) or a shirt (place) on the pitch widget at `ponto`, as a mouse drop does.
void solta(campo_escalacao* c, const char* tipo, std::int32_t valor, QPoint ponto) {
    QMimeData dados;
    dados.setData(QString::fromLatin1(tipo), QByteArray::number(valor));
    // The application hands a drop to the widget that took the drag's entry.
    QDragEnterEvent entra(ponto, Qt::MoveAction, &dados, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(c, &entra);
    QDropEvent e(QPointF(ponto), Qt::MoveAction, &dados, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(c, &e);
}
void solta_jogador(campo_escalacao* c, std::int32_t p, std::int32_t lugar) {
    solta(c, mime_jogador, p, c->retangulo_lugar(lugar).center());
}
void solta_camisa(campo_escalacao* c, std::int32_t origem, QPoint ponto) {
    solta(c, mime_lugar, origem, ponto);
}

std::array<std::int32_t, num_lugares + 1> jogadores_dos_lugares(const tela_escalacao& t) {
    std::array<std::int32_t, num_lugares + 1> v{};
    for (std::int32_t l = 1; l <= num_lugares; ++l)
        v[static_cast<std::size_t>(l)] = t.estado().lugares[static_cast<std::size_t>(l)].jogador;
    return v;
}

std::int32_t jogador_do_clube(const Mundo& m, std::int32_t clube) {
    for (std::size_t p = 1; p < m.jogadores.size(); ++p)
        if (m.jogadores[p].time == clube) return static_cast<std::int32_t>(p);
    return 0;
}

void ativa(QComboBox* c, int indice) {
    c->setCurrentIndex(indice);
    emit c->activated(indice);
}

// nxstatus of player p as the list's hidden column shows it.
int nxstatus_na_lista(const tela_escalacao& t, std::int32_t p) {
    auto* lista = t.findChild<lista_escalacao*>(QStringLiteral("lista_elenco"));
    const int linha = lista->linha_do_jogador(p);
    const celula_grade* c = linha >= 0 ? lista->modelo()->celula(linha, u"nxstatus") : nullptr;
    return c ? c->texto.toInt() : -1;
}

} // namespace

// Opening: formation 4's empty shirts, the list of the club's professionals, the tactics, captain and
// taker of the club, the option's box and the opponent of the day.
TEST_F(escalacao_tela, abertura) {
    time_& t0 = m().times[0];
    t0.estilo_jogo = 2;
    t0.foco_ataque = 1;
    t0.marcacao = 1;
    const std::vector<std::int32_t> zagueiros = da_posicao(zagueiro);
    t0.capitao = zagueiros.at(0);
    t0.batedor = zagueiros.at(1);
    tela_escalacao t(s, 0);

    for (std::int32_t l = 1; l <= num_lugares; ++l)
        EXPECT_EQ(t.estado().lugares[static_cast<std::size_t>(l)].jogador, 0);
    for (std::int32_t l = 1; l <= num_lugares_campo; ++l)
        EXPECT_EQ(t.estado().lugares[static_cast<std::size_t>(l)].slot,
                  formacoes_humanas[formacao_inicial][static_cast<std::size_t>(l - 1)]);
    EXPECT_EQ(filho<QLabel>(t, "formacao")->text(), QStringLiteral("4-4-2"));

    auto* lista = filho<lista_escalacao>(t, "lista_elenco");
    EXPECT_EQ(static_cast<std::size_t>(lista->modelo()->rowCount()), t.estado().linhas.size());
    EXPECT_FALSE(lista->isColumnHidden(lista->modelo()->coluna(u"gols")));
    EXPECT_EQ(filho<QComboBox>(t, "estilo_jogo")->currentText(), QStringLiteral("Contra-ataque (retranca)"));
    EXPECT_EQ(filho<QComboBox>(t, "concentrar_ataques")->currentText(), QStringLiteral("Pelas laterais"));
    EXPECT_EQ(filho<QComboBox>(t, "tipo_marcacao")->currentText(), QStringLiteral("Pesada"));
    auto* capitao = filho<QComboBox>(t, "capitao");
    EXPECT_EQ(capitao->count(), lista->modelo()->rowCount());
    EXPECT_EQ(capitao->currentData().toInt(), zagueiros[0]);
    EXPECT_EQ(capitao->currentText(), nome_jogador_qt(m(), zagueiros[0]) + QStringLiteral(" - Zagueiro"));
    EXPECT_EQ(filho<QComboBox>(t, "cobranca_faltas")->currentData().toInt(), zagueiros[1]);
    EXPECT_FALSE(filho<QCheckBox>(t, "escalacao_padrao")->isChecked());

    const std::int32_t adv = adversario_do_dia(m(), 0);
    ASSERT_GE(adv, 0);
    EXPECT_TRUE(filho<rotulo_html>(t, "adversario")->texto_puro().contains(nome_clube_qt(m(), adv)));
}

// Each of the ten formations chosen in the combo fills the eleven pitch shirts and the bench shirts its
// squad has players for, shows its text and marks the rows placed on the pitch (1) and on the bench (2).
TEST_F(escalacao_tela, selecao_automatica_das_dez_formacoes) {
    tela_escalacao t(s, 0);
    auto* combo = filho<QComboBox>(t, "selecao_automatica");
    ASSERT_EQ(combo->count(), num_formacoes_humanas);
    const char* textos[] = {"5-4-1", "5-3-2", "4-5-1", "4-4-2", "4-4-2",
                            "4-4-2", "4-3-3", "4-3-3", "3-5-2", "3-4-3"};
    for (int i = 0; i < num_formacoes_humanas; ++i) {
        ASSERT_EQ(combo->itemText(i), texto_qt(nomes_formacoes_humanas[static_cast<std::size_t>(i + 1)]));
        ativa(combo, i);
        EXPECT_EQ(filho<QLabel>(t, "formacao")->text(), QString::fromLatin1(textos[i])) << i;
        std::set<std::int32_t> usados;
        for (std::int32_t l = 1; l <= num_lugares; ++l) {
            const lugar_& lugar = t.estado().lugares[static_cast<std::size_t>(l)];
            if (l <= num_lugares_campo) {
                ASSERT_GT(lugar.jogador, 0) << i << " lugar " << l;
                EXPECT_EQ(
                    lugar.slot,
                    formacoes_humanas[static_cast<std::size_t>(i + 1)][static_cast<std::size_t>(l - 1)]);
            }
            if (lugar.jogador == 0) {
                // A bench shirt stays empty only when nobody of its position is left.
                const std::int32_t posicao =
                    banco_humano[static_cast<std::size_t>(l - num_lugares_campo - 1)];
                for (const linha_elenco_& linha : t.estado().linhas)
                    EXPECT_FALSE(linha.nxstatus == nx_livre && j(linha.jogador).posicao == posicao)
                        << i << " lugar " << l;
                continue;
            }
            EXPECT_TRUE(usados.insert(lugar.jogador).second);
            EXPECT_EQ(nxstatus_na_lista(t, lugar.jogador), l <= num_lugares_campo ? 1 : 2);
        }
        EXPECT_EQ(j(t.estado().lugares[1].jogador).posicao, goleiro);
        EXPECT_TRUE(t.aviso().isEmpty());
    }
    // A row left out goes back to 0.
    ativa(combo, 3);
    for (const linha_elenco_& l : t.estado().linhas) {
        if (lugar_de(t.estado(), l.jogador) == 0 && l.nxstatus <= nx_banco) {
            EXPECT_EQ(nxstatus_na_lista(t, l.jogador), 0);
        }
    }
}

// Drops: a row on a shirt, the same player on a second shirt (he moves), a row on the bench, a shirt on
// a shirt (swap), a pitch shirt on a free slot; and the drops that change nothing, each with its notice.
TEST_F(escalacao_tela, soltar_linhas_e_camisas) {
    const std::vector<std::int32_t> meias = da_posicao(meio_campo);
    const std::vector<std::int32_t> zagueiros = da_posicao(zagueiro);
    const std::int32_t contundido = da_posicao(atacante).at(0);
    j(contundido).lesionado_ate = data_do_dia(m()) + 10;
    tela_escalacao t(s, 0);
    campo_escalacao* c = campo(t);
    ASSERT_NE(c, nullptr);
    const std::int32_t a = meias.at(0), b = meias.at(1), z = zagueiros.at(0);

    solta_jogador(c, a, 4);
    EXPECT_EQ(t.estado().lugares[4].jogador, a);
    EXPECT_EQ(nxstatus_na_lista(t, a), 1);
    solta_jogador(c, a, 6); // dropped a second time: he leaves the first shirt
    EXPECT_EQ(t.estado().lugares[4].jogador, 0);
    EXPECT_EQ(t.estado().lugares[6].jogador, a);
    solta_jogador(c, b, 15);
    EXPECT_EQ(nxstatus_na_lista(t, b), 2);
    solta_jogador(c, z, 6); // the shirt's player goes back to the list
    EXPECT_EQ(nxstatus_na_lista(t, a), 0);
    EXPECT_EQ(lugar_de(t.estado(), a), 0);

    // Shirt on shirt: players swap, the places keep their slots.
    const std::int32_t slot6 = t.estado().lugares[6].slot;
    solta_camisa(c, 6, c->retangulo_lugar(15).center());
    EXPECT_EQ(t.estado().lugares[6].jogador, b);
    EXPECT_EQ(t.estado().lugares[15].jogador, z);
    EXPECT_EQ(t.estado().lugares[6].slot, slot6);
    EXPECT_EQ(nxstatus_na_lista(t, z), 2);

    // A pitch shirt moved to a free slot of the grass; the formation text follows.
    solta_camisa(c, 6, campo_escalacao::centro_slot(20) + QPoint(15, -15));
    EXPECT_EQ(t.estado().lugares[6].slot, 20);
    EXPECT_EQ(filho<QLabel>(t, "formacao")->text(), QStringLiteral("4-3-3"));
    EXPECT_TRUE(t.aviso().isEmpty());

    // Refusals: the line-up stays as it was and the notice says why.
    const auto antes = jogadores_dos_lugares(t);
    std::vector<std::int32_t> slots_antes;
    for (const lugar_& l : t.estado().lugares)
        slots_antes.push_back(l.slot);
    const QPoint grama_livre = campo_escalacao::centro_slot(19);
    const struct {
        const char* nome;
        std::function<void()> acao;
        QString aviso;
    } recusas[] = {
        {"jogador contundido", [&] { solta_jogador(c, contundido, 2); },
         QStringLiteral("Jogador contundido")},
        {"jogador fora das camisas", [&] { solta(c, mime_jogador, a, grama_livre); },
         QString::fromUtf8(aviso_solte_na_camisa)},
        {"camisa do goleiro", [&] { solta_camisa(c, 1, grama_livre); },
         QString::fromUtf8(aviso_goleiro_fixo)},
        {"camisa de reserva", [&] { solta_camisa(c, 13, grama_livre); },
         QString::fromUtf8(aviso_reserva_fixo)},
        {"camisa fora dos pontos", [&] { solta_camisa(c, 3, QPoint(4, 4)); },
         QString::fromUtf8(aviso_solte_no_campo)},
        {"camisa sobre o banco vazio",
         [&] { solta_camisa(c, 3, QPoint(5, campo_escalacao::altura_campo + 95)); },
         QString::fromUtf8(aviso_solte_no_campo)},
        {"jogador de outro clube", [&] { solta_jogador(c, jogador_do_clube(m(), 1), 2); },
         QString::fromUtf8(aviso_nao_escalavel)},
    };
    for (const auto& r : recusas) {
        r.acao();
        EXPECT_EQ(t.aviso(), r.aviso) << r.nome;
        EXPECT_EQ(jogadores_dos_lugares(t), antes) << r.nome;
        for (std::size_t l = 0; l < t.estado().lugares.size(); ++l)
            EXPECT_EQ(t.estado().lugares[l].slot, slots_antes[l]) << r.nome;
    }
    EXPECT_EQ(nxstatus_na_lista(t, contundido), 3);
}

// A row that cannot play does not leave the list: the drag stops at once and the notice gives his hint.
TEST_F(escalacao_tela, linha_indisponivel_nao_arrasta) {
    const std::int32_t suspenso = da_posicao(meio_campo).at(0);
    j(suspenso).amarelos[static_cast<std::size_t>(m().estado.tipo_dia)] = 3;
    tela_escalacao t(s, 0);
    t.show();
    auto* lista = filho<lista_escalacao>(t, "lista_elenco");
    const int linha = lista->linha_do_jogador(suspenso);
    ASSERT_GE(linha, 0);
    EXPECT_EQ(nxstatus_na_lista(t, suspenso), 3);
    const QPoint inicio = lista->visualRect(lista->modelo()->index(linha, 3)).center();
    QTest::mousePress(lista->viewport(), Qt::LeftButton, {}, inicio);
    const QPoint fim = inicio + QPoint(0, 4 * QApplication::startDragDistance());
    QMouseEvent move(QEvent::MouseMove, QPointF(fim), lista->viewport()->mapToGlobal(QPointF(fim)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(lista->viewport(), &move);
    EXPECT_EQ(t.aviso(), QStringLiteral("Suspenso para este jogo"));
    EXPECT_EQ(filho<QLabel>(t, "dica_jogador")->text(), QStringLiteral("Suspenso para este jogo"));
    EXPECT_EQ(lugar_de(t.estado(), suspenso), 0);
    QTest::mouseRelease(lista->viewport(), Qt::LeftButton, {}, fim);
}

// Shirt labels: number and name (a name wider than the label shortened to first word and initial), then
// the slot's letter on the pitch or the position letter on the bench, with the energy.
TEST_F(escalacao_tela, rotulos_das_camisas) {
    const std::int32_t z = da_posicao(zagueiro).at(0);
    const std::int32_t m1 = da_posicao(meio_campo).at(0);
    j(z).nome.define("WWWWWWWWWW WWWWWWWWW");
    j(z).numero = 4;
    j(z).energia = 87;
    j(m1).numero = 0;
    j(m1).energia = 100;
    tela_escalacao t(s, 0);
    campo_escalacao* c = campo(t);
    ASSERT_EQ(t.estado().lugares[4].slot, 11); // a meio-campo slot of 4-4-2
    solta_jogador(c, z, 4);
    solta_jogador(c, m1, 14);
    EXPECT_EQ(c->linha_nome(4), QStringLiteral("4 - WWWWWWWWWW W."));
    EXPECT_EQ(c->linha_posicao(4), QStringLiteral("M (87%)"));
    EXPECT_TRUE(improvisado(m(), t.estado(), 4));
    EXPECT_EQ(c->linha_nome(14), nome_jogador_qt(m(), m1));
    EXPECT_EQ(c->linha_posicao(14), QStringLiteral("M (100%)"));
    EXPECT_EQ(c->linha_nome(5), QString());
}

// "Jogar >>" with a pitch shirt empty shows the message and stores nothing; with eleven it stores the
// club's record and accepts the screen.
TEST_F(escalacao_tela, jogar_recusa_e_grava) {
    tela_escalacao t(s, 0);
    t.show();
    const std::size_t antes = m().escalacoes.size();
    const std::int32_t antiga = m().times[0].escalacao;
    filho<QPushButton>(t, "jogar")->click();
    auto* caixa = qobject_cast<QMessageBox*>(t.mensagem());
    ASSERT_NE(caixa, nullptr);
    EXPECT_EQ(caixa->text(), texto_qt(msg_selecione_onze));
    espera_legivel(*caixa, QStringLiteral("mensagem sobre a escalação"));
    EXPECT_EQ(m().escalacoes.size(), antes);
    EXPECT_EQ(m().times[0].escalacao, antiga);
    EXPECT_TRUE(t.isVisible());
    caixa->close();

    ativa(filho<QComboBox>(t, "selecao_automatica"), 6);
    filho<QPushButton>(t, "jogar")->click();
    EXPECT_EQ(t.result(), QDialog::Accepted);
    ASSERT_EQ(m().escalacoes.size(), antes + 1);
    EXPECT_EQ(m().times[0].escalacao, t.escalacao_gravada());
    const escalacao_& r = m().escalacoes.back();
    EXPECT_EQ(r.titulares[entrada_goleiro], t.estado().lugares[1].jogador);
    EXPECT_EQ(rotulo_formacao(r), "4-3-3");
    EXPECT_EQ(j(t.estado().lugares[12].jogador).titular, 2);
}

// Fewer than eleven fit players: the selection leaves shirts empty and says so, "Jogar >>" refuses until
// a player is dragged onto each.
TEST_F(escalacao_tela, menos_de_onze_aptos) {
    std::vector<std::int32_t> elenco;
    for (std::size_t p = 1; p < m().jogadores.size(); ++p)
        if (m().jogadores[p].time == 0 && !m().jogadores[p].junior)
            elenco.push_back(static_cast<std::int32_t>(p));
    ASSERT_GT(elenco.size(), 11u);
    const std::vector<std::int32_t> goleiros = da_posicao(goleiro);
    for (std::int32_t p : goleiros)
        j(p).suspensao[static_cast<std::size_t>(m().estado.tipo_dia)] = 1;
    std::int32_t aptos = 0;
    for (std::int32_t p : elenco)
        if (j(p).posicao != goleiro && ++aptos > 11) j(p).lesionado_ate = data_do_dia(m()) + 5;
    tela_escalacao t(s, 0);
    t.show();
    ativa(filho<QComboBox>(t, "selecao_automatica"), 3);
    EXPECT_EQ(t.estado().lugares[1].jogador, 0); // slot 1 takes goalkeepers only
    EXPECT_EQ(t.aviso(), QString::fromUtf8(aviso_faltam_titulares));
    const std::size_t antes = m().escalacoes.size();
    filho<QPushButton>(t, "jogar")->click();
    EXPECT_EQ(m().escalacoes.size(), antes);
    ASSERT_NE(t.mensagem(), nullptr);
    t.mensagem()->close();

    // The suspended goalkeeper cannot go in; the fit players dragged onto the empty shirts can, and then
    // the line-up is stored.
    solta_jogador(campo(t), goleiros.at(0), 1);
    EXPECT_EQ(t.estado().lugares[1].jogador, 0);
    EXPECT_EQ(t.aviso(), QStringLiteral("Suspenso para este jogo"));
    for (std::int32_t l = 1; l <= num_lugares_campo; ++l) {
        if (t.estado().lugares[static_cast<std::size_t>(l)].jogador > 0) continue;
        for (const linha_elenco_& linha : t.estado().linhas)
            if (linha.nxstatus == nx_livre || linha.nxstatus == nx_banco) {
                solta_jogador(campo(t), linha.jogador, l);
                break;
            }
    }
    ASSERT_TRUE(titulares_completos(t.estado()));
    EXPECT_TRUE(t.jogar());
    EXPECT_EQ(m().escalacoes.size(), antes + 1);
    EXPECT_EQ(m().times[0].disponiveis, 11);
}

// The tactics, captain and taker combos and the shirt buttons write the club's fields at once.
TEST_F(escalacao_tela, taticas_capitao_batedor_e_uniforme) {
    pasta_temporaria pasta;
    time_& t0 = m().times[0];
    if (t0.imagem.utf8().empty()) t0.imagem.define("clube_teste");
    for (const char* sub : {"camisas", "camisas2", "camisas3"}) {
        const fs::path arquivo = pasta.caminho() / "teams" / sub / (t0.imagem.utf8() + ".png");
        fs::create_directories(arquivo.parent_path());
        QImage img(40, 40, QImage::Format_ARGB32);
        img.fill(QColor(200, 30, 30));
        ASSERT_TRUE(img.save(QString::fromStdString(arquivo.string())));
    }
    fs::remove(pasta.caminho() / "teams" / "camisas3" / (t0.imagem.utf8() + ".png"));
    s.pasta = pasta.caminho();
    t0.camisa = 1;
    tela_escalacao t(s, 0);

    ativa(filho<QComboBox>(t, "estilo_jogo"), 1);
    ativa(filho<QComboBox>(t, "concentrar_ataques"), 1);
    ativa(filho<QComboBox>(t, "tipo_marcacao"), 2);
    EXPECT_EQ(t0.estilo_jogo, 1);
    EXPECT_EQ(t0.foco_ataque, 1);
    EXPECT_EQ(t0.marcacao, 2);
    auto* capitao = filho<QComboBox>(t, "capitao");
    auto* batedor = filho<QComboBox>(t, "cobranca_faltas");
    ativa(capitao, 3);
    ativa(batedor, 5);
    EXPECT_EQ(t0.capitao, capitao->itemData(3).toInt());
    EXPECT_EQ(t0.batedor, batedor->itemData(5).toInt());
    EXPECT_NE(t0.capitao, t0.batedor);

    // One button per set with a picture.
    EXPECT_TRUE(filho<QRadioButton>(t, "camisa1")->isChecked());
    EXPECT_FALSE(filho<QRadioButton>(t, "camisa1")->isHidden());
    EXPECT_FALSE(filho<QRadioButton>(t, "camisa2")->isHidden());
    EXPECT_TRUE(filho<QRadioButton>(t, "camisa3")->isHidden());
    filho<QRadioButton>(t, "camisa2")->click();
    EXPECT_EQ(t0.camisa, 2);
}

// "Escalação padrão": the box writes the option at once; leaving by "<< Administrar Time " keeps the
// places as the club's default and stores no line-up; the next opening loads them.
TEST_F(escalacao_tela, escalacao_padrao) {
    pasta_temporaria pasta;
    s.arquivo_opcoes = pasta.caminho() / "quintavo.ini";
    std::array<std::int32_t, num_lugares + 1> escolhidos{};
    {
        tela_escalacao t(s, 0);
        filho<QCheckBox>(t, "escalacao_padrao")->click();
        EXPECT_EQ(m().estado.opescalacao, 1);
        EXPECT_EQ(le_opcao(s.arquivo_opcoes, "opescalacao"), "1");
        ativa(filho<QComboBox>(t, "selecao_automatica"), 8);
        solta_camisa(campo(t), 2, campo_escalacao::centro_slot(23)); // 3-5-2 with slot 22 moved to 23
        escolhidos = jogadores_dos_lugares(t);
        const std::size_t antes = m().escalacoes.size();
        EXPECT_EQ(filho<QPushButton>(t, "administrar")->text(), QStringLiteral("<< Administrar Time "));
        filho<QPushButton>(t, "administrar")->click();
        EXPECT_EQ(t.result(), QDialog::Rejected);
        EXPECT_EQ(m().escalacoes.size(), antes);
    }
    // A player of the default line-up is sold meanwhile: his shirt comes back empty.
    const std::int32_t vendido = escolhidos[5];
    j(vendido).time = 1;
    tela_escalacao t(s, 0);
    EXPECT_TRUE(filho<QCheckBox>(t, "escalacao_padrao")->isChecked());
    EXPECT_EQ(t.estado().lugares[2].slot, 23);
    EXPECT_EQ(filho<QLabel>(t, "formacao")->text(), QStringLiteral("3-5-2"));
    for (std::int32_t l = 1; l <= num_lugares; ++l)
        EXPECT_EQ(t.estado().lugares[static_cast<std::size_t>(l)].jogador,
                  l == 5 ? 0 : escolhidos[static_cast<std::size_t>(l)]);
    EXPECT_EQ(nxstatus_na_lista(t, escolhidos[3]), 1);

    filho<QCheckBox>(t, "escalacao_padrao")->click();
    EXPECT_EQ(le_opcao(s.arquivo_opcoes, "opescalacao"), "0");
}

// The default line-up with a starter injured and another banned since: their shirts come back empty,
// ringed, with the reason under them and in the line under the list; "Jogar >>" refuses and its message
// names them; "Completar escalação" fills them by the formation's rule and the line-up can be played.
// Tired starters are named and marked.
TEST_F(escalacao_tela, padrao_com_vazios_e_cansados) {
    m().estado.opescalacao = 1;
    {
        escalacao_humana_ e = abre_escalacao_humana(m(), 0);
        selecao_automatica(m(), e, 4);
    }
    const escalacao_padrao_ padrao = m().escalacoes_padrao.at(0);
    const std::int32_t lesionado = padrao.jogadores[1], suspenso = padrao.jogadores[8];
    const std::int32_t cansado_ = padrao.jogadores[4];
    j(lesionado).lesionado_ate = data_do_dia(m()) + 5;
    j(suspenso).suspensao[static_cast<std::size_t>(m().estado.tipo_dia)] = 1;
    j(cansado_).energia = 28;
    tela_escalacao t(s, 0);
    t.show();
    EXPECT_EQ(t.estado().lugares[2].jogador, 0);
    EXPECT_EQ(t.estado().lugares[9].jogador, 0);
    const QString nome_l = texto_qt(j(lesionado).nome.utf8()), nome_s = texto_qt(j(suspenso).nome.utf8());
    const QString situacao = QStringLiteral("Camisas vazias: A (Lugar de ") + nome_l +
                             QStringLiteral(": Jogador contundido), L (Lugar de ") + nome_s +
                             QStringLiteral(": Suspenso para este jogo). Cansados: ") +
                             texto_qt(j(cansado_).nome.utf8()) + QStringLiteral(" (28%)");
    EXPECT_EQ(t.situacao(), situacao);
    EXPECT_TRUE(filho<QLabel>(t, "situacao")->isVisible());
    EXPECT_EQ(campo(t)->dica(2),
              QStringLiteral("Lugar de ") + nome_l + QStringLiteral(": Jogador contundido"));
    EXPECT_EQ(campo(t)->dica(5), QStringLiteral("Cansado: 28% de energia"));
    salva_foto(t, QStringLiteral("escalacao_padrao_vazios"));

    filho<QPushButton>(t, "jogar")->click();
    auto* caixa = qobject_cast<QMessageBox*>(t.mensagem());
    ASSERT_NE(caixa, nullptr);
    EXPECT_EQ(caixa->text(), texto_qt(msg_selecione_onze));
    EXPECT_EQ(caixa->informativeText(), situacao);
    caixa->close();

    auto* completar = filho<QPushButton>(t, "completar");
    EXPECT_EQ(completar->text(), QStringLiteral("Completar escalação"));
    ASSERT_TRUE(completar->isEnabled());
    completar->click();
    EXPECT_TRUE(titulares_completos(t.estado()));
    EXPECT_EQ(j(t.estado().lugares[2].jogador).posicao, atacante);
    EXPECT_EQ(j(t.estado().lugares[9].jogador).posicao, lateral);
    EXPECT_EQ(t.situacao(),
              QStringLiteral("Cansados: ") + texto_qt(j(cansado_).nome.utf8()) + QStringLiteral(" (28%)"));
    // The button stays on only while a shirt (here a bench one the squad cannot fill) is empty.
    bool algum_vazio = false;
    for (std::int32_t l = 1; l <= num_lugares; ++l)
        algum_vazio = algum_vazio || t.estado().lugares[static_cast<std::size_t>(l)].jogador <= 0;
    EXPECT_EQ(completar->isEnabled(), algum_vazio);
    EXPECT_EQ(t.aviso(), QString());
    salva_foto(t, QStringLiteral("escalacao_padrao_completa"));
    EXPECT_TRUE(t.jogar());
}

// "Táticas salvas": saving needs a name and eleven starters; a saved tactic is listed with its formation,
// loads back into the shirts, and "Excluir" marks it deleted.
TEST_F(escalacao_tela, taticas_salvas) {
    tela_escalacao t(s, 0);
    std::vector<std::function<void(QDialog&)>> passos;
    std::size_t passo = 0;
    // Each opening runs its step once the dialog's loop turns; a step that leaves the dialog open fails.
    t.define_ao_abrir_taticas([&](QDialog& d) {
        QTimer::singleShot(0, &d, [&] {
            if (passo < passos.size()) passos[passo++](d);
            if (d.isVisible()) {
                ADD_FAILURE() << "dialog left open at step " << passo;
                d.reject();
            }
        });
    });
    auto* nome = static_cast<QLineEdit*>(nullptr);
    // 1: nothing placed yet.
    passos.push_back([&](QDialog& d) {
        nome = filho<QLineEdit>(d, "nome_tatica");
        EXPECT_EQ(nome->maxLength(), 19);
        filho<QPushButton>(d, "salvar_tatica")->click(); // no name: nothing
        EXPECT_TRUE(filho<QLabel>(d, "aviso_taticas")->text().isEmpty());
        nome->setText(QStringLiteral("Retranca"));
        filho<QPushButton>(d, "salvar_tatica")->click();
        EXPECT_EQ(filho<QLabel>(d, "aviso_taticas")->text(),
                  QStringLiteral("Selecione pelo menos 11 titulares"));
        EXPECT_TRUE(m().taticas_salvas.empty());
        filho<QPushButton>(d, "voltar_taticas")->click();
    });
    // 2: with the 5-4-1 placed.
    passos.push_back([&](QDialog& d) {
        filho<QLineEdit>(d, "nome_tatica")->setText(QStringLiteral("Retranca"));
        filho<QPushButton>(d, "salvar_tatica")->click();
        auto* lista = filho<grade_ordenavel>(d, "lista_taticas");
        ASSERT_EQ(lista->modelo()->rowCount(), 1);
        EXPECT_EQ(lista->modelo()->celula(0, u"nome")->texto, QStringLiteral("Retranca"));
        EXPECT_EQ(lista->modelo()->celula(0, u"formacao")->texto, QStringLiteral("5-4-1"));
        salva_foto(d, QStringLiteral("escalacao_taticas_salvas"));
        filho<QPushButton>(d, "voltar_taticas")->click();
    });
    // 3: load it back over another formation.
    passos.push_back([&](QDialog& d) {
        auto* lista = filho<grade_ordenavel>(d, "lista_taticas");
        lista->selectRow(0);
        filho<QPushButton>(d, "carregar_tatica")->click();
    });
    // 4: delete it.
    passos.push_back([&](QDialog& d) {
        auto* lista = filho<grade_ordenavel>(d, "lista_taticas");
        lista->selectRow(0);
        filho<QPushButton>(d, "excluir_tatica")->click();
        EXPECT_EQ(lista->modelo()->rowCount(), 0);
        filho<QPushButton>(d, "voltar_taticas")->click();
    });

    auto* botao = filho<QPushButton>(t, "taticas_salvas");
    botao->click();
    ativa(filho<QComboBox>(t, "selecao_automatica"), 0);
    const auto guardados = jogadores_dos_lugares(t);
    botao->click();
    ASSERT_EQ(m().taticas_salvas.size(), 1u);
    EXPECT_EQ(m().taticas_salvas[0].tecnico, m().times[0].tecnico);
    ativa(filho<QComboBox>(t, "selecao_automatica"), 9);
    EXPECT_EQ(filho<QLabel>(t, "formacao")->text(), QStringLiteral("3-4-3"));
    botao->click();
    EXPECT_EQ(filho<QLabel>(t, "formacao")->text(), QStringLiteral("5-4-1"));
    EXPECT_EQ(jogadores_dos_lugares(t), guardados);
    botao->click();
    EXPECT_EQ(passo, 4u);
    EXPECT_EQ(m().taticas_salvas[0].clube, -1);
}

// Photographs of the screen with a whole line-up and an improvised player, for a person to look at.
TEST_F(escalacao_tela, fotos) {
    tela_escalacao t(s, 0);
    t.show();
    salva_foto(t, QStringLiteral("escalacao_vazia"));
    ativa(filho<QComboBox>(t, "selecao_automatica"), 3);
    solta_jogador(campo(t), da_posicao(zagueiro).back(), 5);
    auto* lista = filho<lista_escalacao>(t, "lista_elenco");
    lista->selectRow(3);
    solta_camisa(campo(t), 1, campo_escalacao::centro_slot(19));
    salva_foto(t, QStringLiteral("escalacao_442"));
}

// On a 1366 x 768 screen, in the size it opens with and maximized, the squad list shows every column
// whole, with the widest texts a squad holds ("Car." written in full, a value near its largest).
TEST_F(escalacao_tela, lista_inteira_em_tela_1366x768) {
    const std::vector<std::int32_t> meias = da_posicao(meio_campo);
    ASSERT_GE(meias.size(), 2u);
    j(meias[0]).nome.define("Carlos Eduardo Souza");
    j(meias[0]).habilidade1 = j(meias[0]).habilidade2 = 9; // "Finalização"
    j(meias[0]).passe = std::int64_t{999'999'999} * escala_dinheiro;
    j(meias[1]).habilidade1 = j(meias[1]).habilidade2 = 12; // "Resistência"
    j(meias[1]).moral = 1;
    tela_escalacao t(s, 0);
    t.show();
    EXPECT_LE(t.minimumSizeHint().width(), 1366);
    EXPECT_LE(t.minimumSizeHint().height(), 700);
    const QSize tamanhos[] = {t.size(), QSize(1366, 700)};
    for (const QSize& tamanho : tamanhos) {
        t.resize(tamanho);
        QTest::qWait(20);
        const QString onde = QStringLiteral("%1x%2").arg(tamanho.width()).arg(tamanho.height());
        salva_foto(t, QStringLiteral("escalacao_") + onde);
        espera_colunas_inteiras(*filho<lista_escalacao>(t, "lista_elenco"), onde);
    }
}
