// The options screen, the list-colour screen and "Cores do time": what they show, and every change going
// at once to the game in progress and to its key of the options file.
#include "../../database/ajuda_base.h"
#include "../foto.h"
#include "novo_jogo/lista_paises.h"
#include "opcoes/dialogo_cores_time.h"
#include "opcoes/tela_cores_lista.h"
#include "opcoes/tela_opcoes.h"
#include "persistence/opcoes.h"
#include "rodada/tela_resultados.h"
#include "setup/sessao.h"
#include "widgets/botao_imagem.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Second country of every session beside Brazil, and the one whose matches are shown.
constexpr std::int32_t argentina = 11;

// The default database of this build dresses the screens with flags and the tile when it is there.
fs::path base_padrao() {
    // The path is returned only when its img folder exists. An empty path makes sessao_opcoes skip
    // the tile and flags, so the tests run either way.
    const fs::path base = fs::path(QUINTAVO_BUILD_DIR) / "base";
    return fs::exists(base / "img") ? base : fs::path();
}

// A session with its own options file (written when `opcoes` is given), the game-state options read from
// it as a new game does, two countries in play (Argentina's matches shown) and one club.
struct sessao_opcoes {
    // The file is written only for a non-empty string, with the [opcoes] header before the given
    // lines. A test without options therefore starts with no file and can check that the screens
    // write nothing until a control changes.
    explicit sessao_opcoes(const std::string& opcoes = {}) {
        s.arquivo_opcoes = pasta.caminho() / "quintavo.ini";
        if (!opcoes.empty()) {
            std::ofstream f(s.arquivo_opcoes, std::ios::binary);
            f << "[opcoes]\n" << opcoes;
        }
        // Reading and applying the options before any screen is built puts the file's values into
        // mundo.estado, which the screens then show.
        const opcoes_ o = le_opcoes(s.arquivo_opcoes);
        aplica_opcoes(o, s.mundo.estado);
        aplica_opcoes_placar(o, s.mundo.estado);
        // ver4 holds one flag per continental cup, copied in the same order, so ver41 lands in
        // ver_continentais[0].
        for (std::size_t i = 0; i < o.ver4.size(); ++i)
            s.mundo.estado.ver_continentais[i] = o.ver4[i];
        for (std::int32_t id : {pais_brasil, argentina}) {
            pais_ p;
            p.pais = id;
            // Only Argentina starts with its matches shown, which the league list shows as ticked.
            p.ver_jogos = id == argentina;
            s.mundo.paises.push_back(p);
        }
        time_ t;
        t.nome.define("Clube Atlético Quintavo");
        // Colours are stored with red in the low byte, so 0x0000FF is red and 0xFFFFFF is white.
        // These are the colours the colour-dialog tests expect as the chooser's presets.
        t.cor1 = 0x0000FF;
        t.cor2 = 0xFFFFFF;
        s.mundo.times.push_back(t);
        if (const fs::path base = base_padrao(); !base.empty()) {
            s.pasta = base;
            carrega_ladrilho(s.recursos, base);
            carrega_bandeiras(s.recursos, base);
        }
    }
    // Returns the raw key value. The tests expect "nofound" for a key the file lacks.
    std::string chave(const char* k) const { return le_opcao(s.arquivo_opcoes, k); }

    pasta_temporaria pasta;
    sessao s;
};

// On a failed lookup the expectation names the object, so the failure shows which name was wrong.
template <class T> T* acha(const QObject* pai, const char* nome) {
    T* w = pai->findChild<T*>(QString::fromLatin1(nome));
    EXPECT_NE(w, nullptr) << nome;
    return w;
}

// A chooser that records the colours it was preset to and answers from a list (nullopt = "Cancelar").
struct escolhedor_teste {
    // Answers are used front first, one per chooser call. Once they run out, every further call
    // cancels.
    std::vector<std::optional<QColor>> respostas;
    // Every call's preset colour is recorded, cancelled calls included.
    std::vector<QColor> iniciais;
    escolhedor_cor funcao() {
        return [this](const QColor& inicial, QWidget*, const QString&) -> std::optional<QColor> {
            iniciais.push_back(inicial);
            if (respostas.empty()) return std::nullopt;
            auto r = respostas.front();
            respostas.erase(respostas.begin());
            return r;
        };
    }
};

} // namespace

TEST(tela_opcoes, sem_arquivo_mostra_os_padroes_do_jogo) {
    sessao_opcoes t;
    tela_opcoes tela(t.s);
    tela.show();
    salva_foto(tela, QStringLiteral("opcoes"));

    EXPECT_EQ(tela.windowTitle(), QStringLiteral("Opções"));
    // 800 ms is in neither list: the nearest entry, "Bem rápido" (600 ms), is shown and played.
    EXPECT_EQ(acha<QComboBox>(&tela, "velocidade")->currentText(), QStringLiteral("Bem rápido"));
    // The nearest speed is written into the game state too, not only shown.
    EXPECT_EQ(t.s.mundo.estado.opvelocidade, 600);
    EXPECT_EQ(acha<QComboBox>(&tela, "velocidade")->itemText(6), QStringLiteral("Hiper rápido"));
    EXPECT_EQ(acha<QComboBox>(&tela, "velocidade")->itemText(7), QStringLiteral("Resultado instantâneo"));
    EXPECT_EQ(acha<QComboBox>(&tela, "velocidade_sem_humanos")->currentText(), QStringLiteral("Bem rápido"));
    EXPECT_EQ(acha<QComboBox>(&tela, "velocidade_sem_humanos")->itemText(6), QStringLiteral("Ultrasonica"));
    EXPECT_EQ(acha<QComboBox>(&tela, "salvar")->currentText(), QStringLiteral("Não salvar"));
    EXPECT_EQ(acha<QComboBox>(&tela, "intervalo")->currentText(), QStringLiteral("Sim"));
    EXPECT_EQ(acha<QComboBox>(&tela, "ver_penaltis")->currentText(), QStringLiteral("Não"));
    EXPECT_EQ(acha<QComboBox>(&tela, "troca_tecnicos")->currentText(), QStringLiteral("Não"));
    EXPECT_EQ(acha<QComboBox>(&tela, "avisos_contratos")->currentText(), QStringLiteral("Sim"));
    EXPECT_TRUE(acha<QCheckBox>(&tela, "caixa_som")->isChecked());
    EXPECT_FALSE(acha<QCheckBox>(&tela, "caixa_contrato")->isChecked());
    EXPECT_FALSE(acha<QCheckBox>(&tela, "caixa_cores_lista")->isChecked());
    EXPECT_FALSE(acha<QCheckBox>(&tela, "caixa_negrito")->isChecked());
    EXPECT_FALSE(acha<QCheckBox>(&tela, "caixa_placar")->isChecked());
    EXPECT_TRUE(tela.amostra_placar(1)->escolhida());
    // Sample 1 is the default scoreboard colour, and only one sample is marked at a time.
    EXPECT_FALSE(tela.amostra_placar(2)->escolhida() || tela.amostra_placar(3)->escolhida());
    EXPECT_EQ(tela.amostra_placar(3)->cor(), QColor(0x80, 0, 0));
    for (const char* c : {"ver41_resultados", "ver42_resultados", "ver43_resultados", "ver44_resultados"})
        EXPECT_TRUE(acha<QRadioButton>(&tela, c)->isChecked()) << c;

    lista_paises* ligas = tela.lista_ligas();
    ASSERT_EQ(ligas->rowCount(), 2);
    EXPECT_EQ(ligas->item(1, lista_paises::col_nome)->text(), QStringLiteral("Argentina"));
    EXPECT_FALSE(ligas->marcado(pais_brasil));
    EXPECT_TRUE(ligas->marcado(argentina));
    // The club-count column of the shared country list is hidden on this screen.
    EXPECT_TRUE(ligas->isColumnHidden(lista_paises::col_clubes));
    // Showing the screen writes nothing.
    EXPECT_FALSE(fs::exists(t.s.arquivo_opcoes));
}

TEST(tela_opcoes, mostra_os_valores_do_jogo_em_curso) {
    // Each key holds an index into its combo, not a duration: opvelocidade=5 is "Ultra rápido".
    sessao_opcoes t("opvelocidade=5\nopsalvar=3\nopemails=2\nopcornalista=1\nopdes=1\nopdesc=2\nver43=1\n");
    t.s.mundo.estado.opnhvelocidade = 0; // counts as 600
    tela_opcoes tela(t.s);
    EXPECT_EQ(acha<QComboBox>(&tela, "velocidade")->currentText(), QStringLiteral("Ultra rápido"));
    // A game that plays its days at once shows it.
    t.s.mundo.estado.opvelocidade = velocidade_instantanea;
    // A screen reads the state when it is built, so a second screen is needed to show the instant
    // speed.
    tela_opcoes instantanea(t.s);
    EXPECT_EQ(acha<QComboBox>(&instantanea, "velocidade")->currentText(), QStringLiteral("Resultado instantâneo"));
    // This checks the first screen, built while opnhvelocidade was 0. That value counts as 600,
    // which the combo shows at index 3.
    EXPECT_EQ(acha<QComboBox>(&tela, "velocidade_sem_humanos")->currentIndex(), 3);
    EXPECT_EQ(acha<QComboBox>(&tela, "salvar")->currentText(), QStringLiteral("Início do ano"));
    EXPECT_EQ(acha<QComboBox>(&tela, "avisos_contratos")->currentText(),
              QStringLiteral("Só faltando 3 semanas"));
    EXPECT_TRUE(acha<QCheckBox>(&tela, "caixa_cores_lista")->isChecked());
    EXPECT_TRUE(acha<QCheckBox>(&tela, "caixa_placar")->isChecked());
    EXPECT_TRUE(tela.amostra_placar(2)->escolhida());
    EXPECT_FALSE(tela.amostra_placar(1)->escolhida());
    // ver43=1 puts that cup on matches, while ver41, absent from the file, stays on results.
    EXPECT_TRUE(acha<QRadioButton>(&tela, "ver43_jogos")->isChecked());
    EXPECT_TRUE(acha<QRadioButton>(&tela, "ver41_resultados")->isChecked());
}

TEST(tela_opcoes, cada_controle_grava_sua_chave_e_muda_o_jogo) {
    using estado = const estado_jogo_&;
    struct caso {
        const char* controle;
        std::function<void(QWidget*)> muda;
        const char* chave;
        const char* valor;
        std::function<int(estado)> campo;
        int esperado;
        // A control of something still to come, greyed out on the screen: the case shows what it will do
        // once it is turned back on.
        bool em_breve = false;
    };
    // escolhe sets a combo index and clica clicks a button or check box, so each case only names
    // its widget.
    auto escolhe = [](int i) { return [i](QWidget* w) { static_cast<QComboBox*>(w)->setCurrentIndex(i); }; };
    auto clica = [](QWidget* w) { static_cast<QAbstractButton*>(w)->click(); };
    // The key stores the combo index while the state gets the mapped value. For example, index 5
    // of velocidade is written as "5" and sets opvelocidade to 100, while the same index of
    // velocidade_sem_humanos gives 50.
    const std::vector<caso> casos = {
        {"velocidade", escolhe(0), "opvelocidade", "0", [](estado e) { return e.opvelocidade; }, 3000},
        {"velocidade", escolhe(5), "opvelocidade", "5", [](estado e) { return e.opvelocidade; }, 100},
        {"velocidade", escolhe(6), "opvelocidade", "6", [](estado e) { return e.opvelocidade; }, 50},
        {"velocidade", escolhe(7), "opvelocidade", "7", [](estado e) { return e.opvelocidade; },
         velocidade_instantanea},
        {"velocidade_sem_humanos", escolhe(5), "opnhvelocidade", "5",
         [](estado e) { return e.opnhvelocidade; }, 50},
        {"velocidade_sem_humanos", escolhe(6), "opnhvelocidade", "6",
         [](estado e) { return e.opnhvelocidade; }, 5},
        {"salvar", escolhe(1), "opsalvar", "1", [](estado e) { return e.opsalvar; }, 1},
        {"ver_penaltis", escolhe(1), "op_verpenalty", "1", [](estado e) { return int{e.op_verpenalty}; }, 1},
        {"troca_tecnicos", escolhe(1), "opvertrocatecnicos", "1",
         [](estado e) { return int{e.opvertrocatecnicos}; }, 1},
        {"intervalo", escolhe(0), "opintervalo", "0", [](estado e) { return int{e.opintervalo}; }, 0},
        {"avisos_contratos", escolhe(3), "opemails", "3", [](estado e) { return e.opemails; }, 3},
        {"caixa_contrato", clica, "opcontrato", "1", [](estado e) { return int{e.opcontrato}; }, 1},
        {"caixa_som", clica, "opsom", "0", [](estado e) { return int{e.opsom}; }, 0},
        {"caixa_cores_lista", clica, "opcornalista", "1", [](estado e) { return int{e.opcornalista}; }, 1},
        {"caixa_negrito", clica, "opnegrito", "1", [](estado e) { return int{e.opnegrito}; }, 1},
        {"caixa_placar", clica, "opdes", "1", [](estado e) { return int{e.opdes}; }, 1},
        {"placar_cor3", clica, "opdesc", "3", [](estado e) { return e.opdesc; }, 3},
        {"ver41_jogos", clica, "ver41", "1", [](estado e) { return int{e.ver_continentais[0]}; }, 1, true},
        {"ver44_jogos", clica, "ver44", "1", [](estado e) { return int{e.ver_continentais[3]}; }, 1, true},
    };
    for (const caso& c : casos) {
        // Each case starts from a fresh session with no file, so afterwards the file holds only
        // the key that case wrote.
        sessao_opcoes t;
        tela_opcoes tela(t.s);
        QSignalSpy lista(&tela, &tela_opcoes::lista_mudou);
        QWidget* controle = acha<QWidget>(&tela, c.controle);
        // Controls still to come start disabled. Enabling them here lets the case drive what they
        // will do.
        ASSERT_EQ(controle->isEnabled(), !c.em_breve) << c.controle;
        controle->setEnabled(true);
        c.muda(controle);
        EXPECT_EQ(t.chave(c.chave), c.valor) << c.controle;
        EXPECT_EQ(c.campo(t.s.mundo.estado), c.esperado) << c.controle;
        // Only the list-colour switch tells the opener to redraw its player list.
        EXPECT_EQ(lista.count(), std::string(c.chave) == "opcornalista" ? 1 : 0) << c.controle;
        // One key per change.
        std::ifstream f(t.s.arquivo_opcoes);
        std::string linha;
        int linhas = 0;
        // The [opcoes] header has no '=', so counting lines that contain one counts keys, and
        // exactly one key must be there.
        while (std::getline(f, linha))
            linhas += linha.find('=') != std::string::npos;
        EXPECT_EQ(linhas, 1) << c.controle;
    }
}

TEST(tela_opcoes, so_resultados_na_liga_campeoes_grava_ver42_zero_para_o_proximo_jogo) {
    sessao_opcoes t("ver42=1\n");
    ASSERT_EQ(t.s.mundo.estado.ver_continentais[1], 1);
    tela_opcoes tela(t.s);
    ASSERT_TRUE(acha<QRadioButton>(&tela, "ver42_jogos")->isChecked());
    // The row is greyed out until the continental cups exist; this is what it does then.
    acha<QRadioButton>(&tela, "ver42_resultados")->setEnabled(true);
    acha<QRadioButton>(&tela, "ver42_resultados")->click();
    EXPECT_EQ(t.chave("ver42"), "0");
    EXPECT_EQ(t.s.mundo.estado.ver_continentais[1], 0);
    // Reading the whole file again shows that the 0 is what the next game will load.
    EXPECT_FALSE(le_opcoes(t.s.arquivo_opcoes).ver4[1]);
}

// The continental cups do not exist yet: their controls show the option's value, greyed out with the
// hint, and a click changes nothing. Automatic saving works.
TEST(tela_opcoes, copas_continentais_aparecem_desabilitados) {
    // opsalvar=2 gives a non-default value to check, and ver42=1 gives a ticked cup row to watch
    // through the clicks.
    sessao_opcoes t("opsalvar=2\nver42=1\n");
    tela_opcoes tela(t.s);
    tela.show();
    auto* salvar = acha<QComboBox>(&tela, "salvar");
    EXPECT_EQ(salvar->currentText(), QStringLiteral("A cada jogo"));
    EXPECT_TRUE(salvar->isEnabled());
    std::vector<QWidget*> em_breve;
    for (const char* cup : {"ver41", "ver42", "ver43", "ver44"})
        for (const char* lado : {"_jogos", "_resultados"})
            em_breve.push_back(acha<QRadioButton>(&tela, (std::string(cup) + lado).c_str()));
    for (QWidget* w : em_breve) {
        EXPECT_TRUE(w->isVisible()) << qPrintable(w->objectName());
        EXPECT_FALSE(w->isEnabled()) << qPrintable(w->objectName());
        EXPECT_EQ(w->toolTip(), QStringLiteral("Disponível em breve")) << qPrintable(w->objectName());
    }
    EXPECT_TRUE(acha<QRadioButton>(&tela, "ver42_jogos")->isChecked());
    // Clicks on disabled radios do nothing: ver42 stays on matches, ver41 gets no key and the
    // state keeps its values.
    acha<QRadioButton>(&tela, "ver42_resultados")->click();
    acha<QRadioButton>(&tela, "ver41_jogos")->click();
    EXPECT_TRUE(acha<QRadioButton>(&tela, "ver42_jogos")->isChecked());
    EXPECT_EQ(t.s.mundo.estado.ver_continentais[0], 0);
    EXPECT_EQ(t.s.mundo.estado.ver_continentais[1], 1);
    EXPECT_EQ(t.chave("ver41"), "nofound");
    EXPECT_EQ(t.chave("ver42"), "1");
}

TEST(tela_opcoes, amostra_do_placar_escolhida_leva_a_moldura_amarela) {
    sessao_opcoes t;
    tela_opcoes tela(t.s);
    // The order ends on sample 1, the default, so returning to it must still write opdesc. After
    // each click exactly one sample is marked.
    for (int cor : {2, 3, 1}) {
        tela.amostra_placar(cor)->click();
        EXPECT_EQ(t.chave("opdesc"), std::to_string(cor));
        EXPECT_EQ(t.s.mundo.estado.opdesc, cor);
        for (int i = 1; i <= 3; ++i)
            EXPECT_EQ(tela.amostra_placar(i)->escolhida(), i == cor) << cor << " " << i;
    }
}

TEST(tela_opcoes, marcar_uma_liga_muda_o_pais_e_nao_grava_nada) {
    sessao_opcoes t;
    tela_opcoes tela(t.s);
    lista_paises* ligas = tela.lista_ligas();
    // Row 0 is Brazil, which starts unticked, so the click sets its ver_jogos to 1. The second
    // click unticks Argentina.
    emit ligas->cellClicked(0, lista_paises::col_marca);
    EXPECT_EQ(t.s.mundo.paises[0].ver_jogos, 1);
    EXPECT_EQ(t.s.mundo.paises[1].ver_jogos, 1);
    emit ligas->cellClicked(1, lista_paises::col_marca);
    EXPECT_EQ(t.s.mundo.paises[1].ver_jogos, 0);
    // A click on the name leaves the tick alone.
    emit ligas->cellClicked(0, lista_paises::col_nome);
    EXPECT_EQ(t.s.mundo.paises[0].ver_jogos, 1);
    // League ticks change only the game in progress, and no options file is created.
    EXPECT_FALSE(fs::exists(t.s.arquivo_opcoes));
}

TEST(tela_opcoes, esc_e_a_imagem_de_fechar_fecham_alt_f4_nao) {
    sessao_opcoes t;
    tela_opcoes tela(t.s);
    tela.show();
    // A close event, as Alt+F4 sends, is refused and the screen stays up. Escape and the close
    // image both hide it.
    QCloseEvent fecha;
    QCoreApplication::sendEvent(&tela, &fecha);
    EXPECT_FALSE(fecha.isAccepted());
    EXPECT_TRUE(tela.isVisible());
    QTest::keyClick(&tela, Qt::Key_Escape);
    EXPECT_FALSE(tela.isVisible());

    tela.show();
    acha<botao_imagem>(&tela, "fechar")->click();
    EXPECT_FALSE(tela.isVisible());
}

TEST(tela_cores_lista, cores_escolhidas_e_cores_padrao_vao_ao_jogo_e_ao_arquivo) {
    sessao_opcoes t("opcornalista=1\n");
    tela_opcoes tela(t.s);
    QSignalSpy lista(&tela, &tela_opcoes::lista_mudou);
    escolhedor_teste esc;
    // There is one answer per sample click below, in order: cor3 gets the colour, cor0 is
    // cancelled and cor4 gets white.
    esc.respostas = {QColor(0x12, 0x34, 0x56), std::nullopt, QColor(Qt::white)};
    tela.define_escolhedor_cor(esc.funcao());
    bool aberta = false;
    // The screen is driven once its modal loop runs.
    tela.define_ao_abrir_cores([&](tela_cores_lista& janela) {
        // The zero timer defers the checks until the colour screen's modal loop is running.
        // Without it the open call would block before any check ran.
        QTimer::singleShot(0, &janela, [&] {
            tela_cores_lista& c = janela;
            aberta = true;
            salva_foto(c, QStringLiteral("cores_lista"));
            EXPECT_EQ(c.windowTitle(), QStringLiteral("Cores de fundo da Lista"));
            // No colours in the file: all five red.
            for (int i = 0; i < tela_cores_lista::num_cores; ++i)
                EXPECT_EQ(c.amostra(i)->cor(), QColor(Qt::red)) << i;

            acha<amostra_cor>(&c, "cor3")->click();
            EXPECT_EQ(esc.iniciais.back(), QColor(Qt::red));
            // QColor(0x12, 0x34, 0x56) is stored as 0x563412, red in the low byte, and written as
            // "$00563412".
            EXPECT_EQ(t.s.mundo.estado.cores_posicao[3], 0x563412);
            EXPECT_EQ(t.chave("cor3"), "$00563412");
            EXPECT_EQ(c.amostra(3)->cor(), QColor(0x12, 0x34, 0x56));

            // "Cancelar" in the chooser changes nothing.
            acha<amostra_cor>(&c, "cor0")->click();
            // The cancelled chooser leaves both the state and the file untouched.
            EXPECT_EQ(t.s.mundo.estado.cores_posicao[0], cor_vermelha);
            EXPECT_EQ(t.chave("cor0"), "nofound");

            // A standard colour is written by its name.
            acha<amostra_cor>(&c, "cor4")->click();
            EXPECT_EQ(t.chave("cor4"), "clWhite");

            acha<QPushButton>(&c, "cores_padrao")->click();
            // Restoring the defaults writes all five keys and the state at once.
            const char* padrao[] = {"$00499494", "$0064B3B3", "$0081C0C0", "$00A3D1D1", "$00BCDEDE"};
            for (int i = 0; i < tela_cores_lista::num_cores; ++i) {
                EXPECT_EQ(t.chave(("cor" + std::to_string(i)).c_str()), padrao[i]) << i;
                EXPECT_EQ(t.s.mundo.estado.cores_posicao[i], cores_padrao[static_cast<std::size_t>(i)]) << i;
                EXPECT_EQ(c.amostra(i)->cor(), cor_de_registro(cores_padrao[static_cast<std::size_t>(i)]))
                    << i;
            }
            // Closing ends the modal loop, so the click on cores_lista below returns.
            acha<QPushButton>(&c, "fechar")->click();
        });
    });
    acha<QPushButton>(&tela, "cores_lista")->click();
    // Proves the deferred checks ran at all. Had they not, none of their expectations could have
    // failed.
    EXPECT_TRUE(aberta);
    // The file reads back the same five colours.
    const opcoes_ o = le_opcoes(t.s.arquivo_opcoes);
    // le_opcoes parses back the values the state received, so the written format round-trips.
    for (std::size_t i = 0; i < o.cor.size(); ++i)
        EXPECT_EQ(o.cor[i], cores_padrao[i]) << i;
    // "Usar cores na lista de jogadores" is on: the opener redraws its list.
    EXPECT_EQ(lista.count(), 1);
}

TEST(tela_cores_lista, sem_mudanca_ou_com_cores_desligadas_a_lista_nao_e_redesenhada) {
    // With colours off, changing them to the defaults emits nothing. With colours on, closing by
    // Escape without a change emits nothing either.
    for (bool ligadas : {false, true}) {
        sessao_opcoes t(ligadas ? "opcornalista=1\n" : "");
        tela_opcoes tela(t.s);
        QSignalSpy lista(&tela, &tela_opcoes::lista_mudou);
        tela.define_ao_abrir_cores([&](tela_cores_lista& c) {
            if (!ligadas) acha<QPushButton>(&c, "cores_padrao")->click();
            // Escape is sent once the modal loop runs and closes the screen, so abre_cores_lista
            // returns.
            QTimer::singleShot(0, &c, [&c] { QTest::keyClick(&c, Qt::Key_Escape); });
        });
        tela.abre_cores_lista();
        EXPECT_EQ(lista.count(), 0) << ligadas;
    }
}

TEST(dialogo_cores_time, ok_guarda_as_duas_cores_so_quando_uma_mudou) {
    sessao_opcoes t;
    // All blocks share one world, so each later block starts from the colours the earlier ones
    // left.
    Mundo& m = t.s.mundo;
    {
        // Nothing chosen: "OK" stores nothing.
        dialogo_cores_time d(m, 0);
        d.botao_ok()->click();
        // "OK" without a change ends the dialog as rejected, showing that nothing was stored.
        EXPECT_EQ(d.result(), QDialog::Rejected);
    }
    {
        // The same colour chosen again is no change.
        escolhedor_teste esc;
        // Red is the club's stored 0x0000FF, so choosing it again counts as no change.
        esc.respostas = {QColor(Qt::red)};
        dialogo_cores_time d(m, 0);
        d.define_escolhedor_cor(esc.funcao());
        d.amostra_principal()->click();
        d.botao_ok()->click();
        EXPECT_EQ(d.result(), QDialog::Rejected);
    }
    {
        escolhedor_teste esc;
        esc.respostas = {QColor(0, 0x80, 0)};
        dialogo_cores_time d(m, 0);
        d.define_escolhedor_cor(esc.funcao());
        d.show();
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Cores do time"));
        d.amostra_secundaria()->click();
        // The chooser opens on the stored secondary colour, 0xFFFFFF, shown as white.
        EXPECT_EQ(esc.iniciais.back(), QColor(Qt::white));
        // Not stored before "OK".
        EXPECT_EQ(m.times[0].cor2, 0xFFFFFF);
        salva_foto(d, QStringLiteral("cores_do_time"));
        d.botao_ok()->click();
        EXPECT_EQ(d.result(), QDialog::Accepted);
        EXPECT_EQ(m.times[0].cor1, 0x0000FF);
        // Both colours are written together: cor1 keeps its value and cor2 becomes 0x008000.
        EXPECT_EQ(m.times[0].cor2, 0x008000);
    }
    {
        // Closing with Esc after a choice stores nothing.
        escolhedor_teste esc;
        esc.respostas = {QColor(Qt::black)};
        dialogo_cores_time d(m, 0);
        d.define_escolhedor_cor(esc.funcao());
        d.amostra_principal()->click();
        // Rejecting discards the choice, so cor1 still holds the value block three left.
        d.reject();
        EXPECT_EQ(m.times[0].cor1, 0x0000FF);
    }
}

TEST(dialogo_cores_time, clube_inexistente_nao_muda_nada) {
    sessao_opcoes t;
    // -1 is negative, 1 is just past the only club and 1000 is far past it. Each one disables the
    // samples and makes escolhe skip the chooser.
    for (std::int32_t clube : {-1, 1, 1000}) {
        escolhedor_teste esc;
        esc.respostas = {QColor(Qt::black)};
        dialogo_cores_time d(t.s.mundo, clube);
        d.define_escolhedor_cor(esc.funcao());
        EXPECT_FALSE(d.amostra_principal()->isEnabled());
        d.escolhe(0);
        EXPECT_TRUE(esc.iniciais.empty());
        d.botao_ok()->click();
        EXPECT_EQ(d.result(), QDialog::Rejected);
    }
    // After all three attempts, the one real club still keeps its colour.
    EXPECT_EQ(t.s.mundo.times[0].cor1, 0x0000FF);
}

TEST(tela_resultados, f3_e_opcoes_abrem_a_tela_de_opcoes) {
    sessao_opcoes t;
    // The screen is built without a session, so the options command exists but cannot open
    // anything yet.
    tela_resultados r(t.s.mundo, t.s.recursos, t.s.pasta);
    int abertas = 0;
    r.define_ao_abrir_opcoes([&](tela_opcoes& o) {
        ++abertas;
        // Escape, deferred into the options screen's modal loop, closes it so the key click
        // returns and the count can be checked.
        QTimer::singleShot(0, &o, [&o] { QTest::keyClick(&o, Qt::Key_Escape); });
    });
    // Without the session the command is there but disabled, and F3 does nothing.
    EXPECT_FALSE(r.botao_opcoes()->isEnabled());
    QTest::keyClick(&r, Qt::Key_F3);
    EXPECT_EQ(abertas, 0);

    // Giving the session enables both the button and the F3 shortcut.
    r.define_sessao(t.s);
    EXPECT_TRUE(r.botao_opcoes()->isEnabled());
    QTest::keyClick(&r, Qt::Key_F3);
    EXPECT_EQ(abertas, 1);
    r.botao_opcoes()->click();
    EXPECT_EQ(abertas, 2);
}
