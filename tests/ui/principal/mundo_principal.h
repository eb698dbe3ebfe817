#pragma once
// A small league for the main-screen tests: 42 clubs of Brazil in divisions of 10 with the given human
// clubs, on the first league day, dressed with the default database's pictures when this build has it.
// The line-up screen can be stood in for by the computer coach's choice.
#include "../rodada/mundo_rodada.h"
#include "match/tecnico_computador.h"
#include "fluxo/fluxo_jogo.h"
#include "principal/tela_principal.h"

#include <QDialog>
#include <QMessageBox>
#include <QPushButton>

namespace principal_teste {

using rodada_teste::base_padrao;
using rodada_teste::pasta_clubes;

// A session with an options file of its own (the options screen may write it).
struct sessao_principal {
    pasta_temporaria pasta_opcoes;
    sessao s;
    Mundo& m() { return s.mundo; }

    // Builds the game with human coaches at `humanos` (indices into the clubs of the selection, in
    // turn order) and moves to its first playing day.
    void prepara(std::vector<std::int32_t> humanos, std::uint64_t semente = 11) {
        config_novo_jogo_ cfg = config_brasil(pasta_clubes(), std::move(humanos));
        cfg.modo_divisoes = 4;
        s.arquivo_opcoes = pasta_opcoes.caminho() / "quintavo.ini";
        s.mundo.rng.semeia(semente);
        std::string erro;
        ASSERT_TRUE(novo_jogo(cfg, s.mundo, erro)) << erro;
        if (grupos_do_dia(m()).empty()) avanca_dia(m());
        m().estado.opvelocidade = 600;
        m().estado.opintervalo = 0;
        m().estado.opsom = 0;
        s.pasta = pasta_clubes();
        const std::filesystem::path base = base_padrao();
        if (base.empty()) return;
        s.pasta = base;
        carrega_ladrilho(s.recursos, base);
        std::vector<std::string> nomes;
        if (std::filesystem::exists(base / "teams" / "escudos"))
            for (const auto& f : std::filesystem::directory_iterator(base / "teams" / "escudos"))
                if (f.path().extension() == ".png") nomes.push_back(f.path().stem().string());
        std::sort(nomes.begin(), nomes.end());
        for (std::size_t c = 0; c < m().times.size() && !nomes.empty(); ++c)
            m().times[c].imagem.define(nomes[(c * 7) % nomes.size()]);
    }
};

// Stands in for the line-up screen: the computer coach picks the club's line-up and "Jogar >>" is
// pressed. The clubs are recorded in the order their coaches confirmed.
struct escalacao_do_computador {
    std::vector<std::int32_t> clubes;
    std::vector<std::int32_t> registros; // the line-up record stored for each
    int operator()(sessao& s, std::int32_t clube, QWidget*) {
        clubes.push_back(clube);
        registros.push_back(monta_escalacao(s.mundo, clube));
        return QDialog::Accepted;
    }
};

// The coaches take their seats at once: each hand-over notice is answered "OK" as it opens.
inline void passa_a_vez_na_hora(fluxo_jogo& f) {
    f.define_ao_avisar_vez([](QMessageBox& aviso) { aviso.button(QMessageBox::Ok)->click(); });
}

} // namespace principal_teste
