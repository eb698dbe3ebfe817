/*
 * Picks from the autosave option and the moment whether to save now; only option 1 on a main
 * screen uses the counter.
 */
#include "persistence/salvamento_automatico.h"

bool salvar_agora(std::int32_t opsalvar, ocasiao_salvamento ocasiao, bool tem_nome,
                  salvamento_automatico_& contagem) {
    const bool por_jogo = opsalvar == 1 || opsalvar == 2;
    switch (ocasiao) {
    case ocasiao_salvamento::tela_principal:
        if (opsalvar == 2) return true;
        if (opsalvar != 1) return false;
        // Screens one and two count up and return false; the third reaches 3, resets the count to
        // 0 and saves.
        if (++contagem.telas < 3) return false;
        contagem.telas = 0;
        return true;
    case ocasiao_salvamento::inicio_temporada:
        return opsalvar == 3;
    case ocasiao_salvamento::escalar_time:
        return por_jogo;
    case ocasiao_salvamento::fecha_opcoes:
        return opsalvar >= 1 && opsalvar <= 3 && !tem_nome;
    }
    return false;
}
