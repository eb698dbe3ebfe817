/*
 * Reads the generated database once, on the first call, into a function-local static that every
 * test then shares. Any club or national-team file whose read fails is skipped.
 */
#include "base_gerada.h"

#include "database/varre_clubes.h"

namespace teste_gerabase {

const base_lida& base() {
    static const base_lida lida = [] {
        base_lida b;
        for (const auto& caminho : lista_arquivos(pasta_base() / "teams", ".t15")) {
            clube_lido c;
            c.arquivo = caminho.stem().string();
            if (le_arquivo_clube(caminho, c.dados)) b.clubes.push_back(std::move(c));
        }
        for (const auto& caminho : lista_arquivos(pasta_base() / "teams" / "selecoes", ".s11")) {
            registro_selecao_ r{};
            if (!le_arquivo_selecao(caminho, r)) continue;
            b.selecoes.push_back(r);
            // Pushed only after a successful read, together with the record, so
            // arquivos_selecao[i] always names the file of selecoes[i].
            b.arquivos_selecao.push_back(caminho.stem().string());
        }
        return b;
    }();
    return lida;
}

} // namespace teste_gerabase
