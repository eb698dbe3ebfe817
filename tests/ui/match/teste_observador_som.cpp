// The sounds of the match moments, asked by the core through the observer, reach the sound module only
// while the game's sound option is on.
#include "match/observador_som.h"
#include "match/penaltis.h"
#include "mundo_dialogos.h"
#include "sound/som.h"

#include <memory>

using namespace dialogos_teste;

namespace {

struct tocador_gravador : tocador_som {
    std::vector<std::string>* tocados;
    explicit tocador_gravador(std::vector<std::string>* t) : tocados(t) {}
    bool abre(const std::filesystem::path&, const std::string&) override { return true; }
    void toca(const std::string& alias) override { tocados->push_back(alias); }
};

} // namespace

TEST(observador_som, toca_o_que_o_nucleo_pede_conforme_opsom) {
    std::vector<std::string> tocados;
    som sons(std::make_unique<tocador_gravador>(&tocados));
    for (const som_jogo& s : sons_jogo)
        sons.abre_som(s.arquivo, std::string(s.alias));

    Mundo m = mundo_teste();
    observador_som obs(sons, m.estado);
    m.observador = &obs;
    m.estado.opsom = 1;
    // The computer's penalty against the human side asks for "penalty" when its screen would open.
    penalti_contra_humano(m, jogo_teste, 2);
    EXPECT_EQ(tocados, std::vector<std::string>{"penalty"});

    // The option is read at every request.
    m.estado.opsom = 0;
    obs.som(som_contusao);
    EXPECT_EQ(tocados.size(), 1u);
    m.estado.opsom = 1;
    obs.som(som_contusao);
    EXPECT_EQ(tocados.back(), "contusao");
}
