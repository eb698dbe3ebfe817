#pragma once
// A small league for the match-day screens: 42 clubs of Brazil in divisions of 10, club 0 run by a
// human coach, brought to the first league day with the day's line-ups ready. The screens read their
// pictures (crests, match icons, the tile) from the default database of this build when it exists.
#include "../../setup/ajuda_novo_jogo.h"
#include "../foto.h"
#include "match/rodada.h"
#include "fluxo/fluxo_jogo.h"
#include "setup/recursos_jogo.h"
#include "setup/sessao.h"
#include "world/mundo.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace rodada_teste {

namespace fs = std::filesystem;

inline const fs::path& pasta_clubes() {
    static std::unique_ptr<pasta_temporaria> pasta;
    if (!pasta) {
        pasta = std::make_unique<pasta_temporaria>();
        grava_brasil(pasta->caminho(), 42);
        grava_nomes_teste(pasta->caminho());
    }
    return pasta->caminho();
}

// The default database built with the game, when this build has it ($QUINTAVO_BASE_TESTE names another).
inline fs::path base_padrao() {
    const QString outra = qEnvironmentVariable("QUINTAVO_BASE_TESTE");
    const fs::path base =
        outra.isEmpty() ? fs::path(QUINTAVO_BUILD_DIR) / "base" : fs::path(outra.toStdString());
    return fs::exists(base / "img") ? base : fs::path();
}

// Builds the game into the session (seed fixed) and moves to the first playing day (the first league
// day; with `copa`, the national cup is played and its first leg comes first): the pictures of the
// default database, when present, dress the clubs.
inline void prepara_sessao(sessao& s, std::uint64_t semente = 11, bool copa = false) {
    config_novo_jogo_ cfg = config_brasil(pasta_clubes(), {0});
    cfg.modo_divisoes = 4;
    cfg.jogar_copa = copa;
    s.mundo.rng.semeia(semente);
    std::string erro;
    ASSERT_TRUE(novo_jogo(cfg, s.mundo, erro)) << erro;
    Mundo& m = s.mundo;
    if (grupos_do_dia(m).empty()) avanca_dia(m);
    m.estado.opvelocidade = 600;
    m.estado.opintervalo = 1;
    m.estado.opsom = 0;
    m.estado.opnegrito = 1;
    s.pasta = pasta_clubes();
    const fs::path base = base_padrao();
    if (!base.empty()) {
        s.pasta = base;
        carrega_ladrilho(s.recursos, base);
        std::vector<std::string> nomes;
        if (fs::exists(base / "teams" / "escudos"))
            for (const auto& f : fs::directory_iterator(base / "teams" / "escudos"))
                if (f.path().extension() == ".png") nomes.push_back(f.path().stem().string());
        std::sort(nomes.begin(), nomes.end());
        for (std::size_t c = 0; c < m.times.size() && !nomes.empty(); ++c)
            m.times[c].imagem.define(nomes[(c * 7) % nomes.size()]);
    }
}

template <class T> T* filho(const QWidget& w, const char* nome) {
    T* f = w.findChild<T*>(QString::fromLatin1(nome));
    EXPECT_NE(f, nullptr) << nome;
    return f;
}

} // namespace rodada_teste
