#pragma once
// A small world for the match dialogs: two clubs of 18 named players with the day's line-ups (4-4-2,
// seven on the bench) and one match of the group between them, plus helpers to drive the modal screens.
#include "../foto.h"
#include "match/decisoes_qt.h"
#include "match/jogo.h"
#include "match/observador.h"
#include "setup/recursos_jogo.h"
#include "world/mundo.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <deque>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace dialogos_teste {

namespace fs = std::filesystem;

struct molde_ {
    const char* nome;
    std::int32_t posicao;
    std::int32_t lado;
    std::int32_t habilidade1;
    std::int32_t habilidade2;
};

// Starters first in line-up order (entries 1..10, then the goalkeeper), then the bench.
inline const std::vector<molde_> elenco_casa{
    {"Rafael Moreira", lateral, 0, hab_cruzamento, hab_velocidade},
    {"Diego Amaral", zagueiro, 0, hab_desarme, hab_cabeceio},
    {"Thiago Bastos", zagueiro, 1, hab_marcacao, hab_desarme},
    {"Caio Fernandes", lateral, 1, hab_velocidade, hab_marcacao},
    {"Lucas Pimenta", meio_campo, 0, hab_passe, hab_armacao},
    {"Bruno Teixeira", meio_campo, 1, hab_desarme, hab_resistencia},
    {"Vinícius Lacerda", meio_campo, 0, hab_armacao, hab_drible},
    {"Matheus Queiroz", meio_campo, 1, hab_drible, hab_passe},
    {"Gabriel Nogueira", atacante, 0, hab_finalizacao, hab_finalizacao},
    {"Renan Sampaio", atacante, 1, hab_cabeceio, hab_finalizacao},
    {"Anderson Vilela", goleiro, 0, hab_reflexo, hab_def_penalti},
    // bench
    {"Márcio Coutinho", goleiro, 0, hab_colocacao, hab_saida_gol},
    {"Felipe Arruda", lateral, 0, hab_marcacao, hab_cruzamento},
    {"Henrique Paiva", zagueiro, 1, hab_cabeceio, hab_marcacao},
    {"Otávio Brandão", meio_campo, 0, hab_passe, hab_passe},
    {"Igor Falcão", meio_campo, 1, hab_resistencia, hab_desarme},
    {"Wesley Duarte", atacante, 0, hab_velocidade, hab_drible},
    {"Jonas Rezende", atacante, 1, hab_finalizacao, hab_cabeceio},
};

inline const std::vector<molde_> elenco_fora{
    {"Paulo Medeiros", lateral, 0, hab_cruzamento, hab_marcacao},
    {"Sérgio Cardoso", zagueiro, 0, hab_desarme, hab_marcacao},
    {"Fábio Lins", zagueiro, 1, hab_cabeceio, hab_desarme},
    {"Leandro Rocha", lateral, 1, hab_velocidade, hab_cruzamento},
    {"César Antunes", meio_campo, 0, hab_passe, hab_desarme},
    {"Ricardo Prado", meio_campo, 1, hab_armacao, hab_passe},
    {"Alex Monteiro", meio_campo, 0, hab_drible, hab_velocidade},
    {"Daniel Siqueira", meio_campo, 1, hab_resistencia, hab_armacao},
    {"Hugo Barreto", atacante, 0, hab_finalizacao, hab_velocidade},
    {"Nelson Tavares", atacante, 1, hab_finalizacao, hab_drible},
    {"Roberto Galvão", goleiro, 0, hab_colocacao, hab_reflexo},
    // bench
    {"Elias Pacheco", goleiro, 0, hab_reflexo, hab_saida_gol},
    {"Vitor Seixas", lateral, 1, hab_marcacao, hab_velocidade},
    {"Caetano Lobo", zagueiro, 0, hab_desarme, hab_desarme},
    {"Mauro Bezerra", meio_campo, 1, hab_passe, hab_armacao},
    {"Ivan Castilho", meio_campo, 0, hab_desarme, hab_passe},
    {"Pedro Aragão", atacante, 1, hab_drible, hab_finalizacao},
    {"Luan Figueira", atacante, 0, hab_cabeceio, hab_velocidade},
};

// A 4-4-2 (back line, midfield, attack) in the squad order: entries 1..10, then the goalkeeper on slot 1.
inline constexpr std::array<std::int32_t, 11> slots_442{9, 8, 6, 2, 13, 11, 16, 14, 24, 22, 1};

inline constexpr std::int32_t clube_casa = 0;
inline constexpr std::int32_t clube_fora = 1;
inline constexpr std::int32_t jogo_teste = 1;

// Player n (0..17, in the order of the squad lists) of a club.
inline std::int32_t jogador_do(std::int32_t clube, std::int32_t n) {
    return 1 + 18 * clube + n;
}

inline std::int32_t acrescenta_clube(Mundo& m, const std::string& nome, const std::vector<molde_>& elenco,
                                     std::int32_t cor1, std::int32_t cor2, bool humano) {
    time_ t;
    t.nome.define(nome);
    t.humano = humano ? 1 : 0;
    t.pais = pais_brasil;
    t.cor1 = cor1;
    t.cor2 = cor2;
    m.times.push_back(t);
    const auto clube = static_cast<std::int32_t>(m.times.size() - 1);
    std::int32_t forca = 62;
    for (const molde_& molde : elenco) {
        jogador_ j;
        j.nome.define(molde.nome);
        j.time = clube;
        j.posicao = molde.posicao;
        j.lado = molde.lado;
        j.habilidade1 = molde.habilidade1;
        j.habilidade2 = molde.habilidade2;
        j.forca = forca;
        j.energia = 100 - (forca % 17);
        j.idade = 20 + forca % 13;
        j.pais = pais_brasil;
        forca += 3;
        if (forca > 95) forca -= 37;
        m.jogadores.push_back(j);
    }
    escalacao_ e;
    for (std::int32_t i = 0; i < 11; ++i) {
        const std::int32_t entrada = i + 1;
        const std::int32_t p = jogador_do(clube, i);
        e.titulares[entrada] = p;
        e.posicao_campo[entrada] = slots_442[i];
        m.jogadores[p].escalado = 1;
        m.jogadores[p].jogou = 1;
    }
    for (std::int32_t i = 0; i < num_reservas; ++i)
        e.reservas[i + 1] = jogador_do(clube, 11 + i);
    m.escalacoes.push_back(e);
    m.times[clube].escalacao = static_cast<std::int32_t>(m.escalacoes.size() - 1);
    return clube;
}

// Club 0 (human) plays club 1 at home in match 1 of the group; the group is shown (not the quick flow).
inline Mundo mundo_teste(bool fora_humano = false) {
    Mundo m;
    m.rng.semeia(20150301);
    m.jogadores.resize(1);
    m.jogadores[0].time = -1;
    acrescenta_clube(m, "Guarani do Vale", elenco_casa, 0x1E7A24, 0xFFFFFF, true);
    acrescenta_clube(m, "Serrano FC", elenco_fora, 0x1E1EB0, 0x202020, fora_humano);
    m.jogadores[jogador_do(clube_casa, 8)].estrela = 1;
    m.estado.num_clubes = 2;
    m.jogos.resize(2);
    jogo_& j = m.jogos[jogo_teste];
    j.clube = {0, clube_casa, clube_fora};
    j.escalacao = {0, m.times[clube_casa].escalacao, m.times[clube_fora].escalacao};
    m.fluxo_rapido = false;
    return m;
}

// The default database built with the game, when this build has it (crests, tile, match icons).
inline fs::path base_padrao() {
    const fs::path base = fs::path(QUINTAVO_BUILD_DIR) / "base";
    return fs::exists(base / "teams" / "escudos") ? base : fs::path();
}

// Gives the two clubs the first two crests of `base` (sorted by name).
inline void usa_escudos_da_base(Mundo& m, const fs::path& base) {
    if (base.empty()) return;
    std::vector<std::string> nomes;
    for (const auto& f : fs::directory_iterator(base / "teams" / "escudos"))
        if (f.path().extension() == ".png") nomes.push_back(f.path().stem().string());
    std::sort(nomes.begin(), nomes.end());
    for (std::size_t c = 0; c < 2 && c < nomes.size(); ++c)
        m.times[c].imagem.define(nomes[c * 7 % nomes.size()]);
}

// Sounds the core and the screens ask for, in order.
struct observador_gravador : observador_partida {
    std::vector<std::string> sons;
    void som(std::string_view alias) override { sons.emplace_back(alias); }
};

// Drives the screens of a decisoes_qt: each screen that opens is recorded by its objectName, and the next
// action queued for that name runs on it once the screen's own event loop turns.
struct roteiro_telas {
    std::vector<QString> abertas;
    std::map<QString, std::deque<std::function<void(QWidget&)>>> acoes;

    void liga(decisoes_qt& qt) {
        qt.define_ao_abrir([this](QWidget& w) {
            abertas.push_back(w.objectName());
            auto& fila = acoes[w.objectName()];
            if (fila.empty()) return;
            auto acao = std::move(fila.front());
            fila.pop_front();
            QPointer<QWidget> alvo(&w);
            QTimer::singleShot(0, &w, [alvo, acao] {
                if (alvo) acao(*alvo);
            });
        });
    }
    void quando(const QString& nome, std::function<void(QWidget&)> acao) {
        acoes[nome].push_back(std::move(acao));
    }
    long vezes(const QString& nome) const { return std::count(abertas.begin(), abertas.end(), nome); }
};

template <class T> T* filho(const QWidget& w, const char* nome) {
    T* f = w.findChild<T*>(QString::fromLatin1(nome));
    EXPECT_NE(f, nullptr) << nome;
    return f;
}

} // namespace dialogos_teste
