/*
 * Turns one club-file squad slot into a player record. Absent outfield characteristics are filled
 * by random draws, and academy slots get an adjusted talent plus drawn CPE and development values.
 * carrega_jogador_slot calls the three junior helpers in a fixed order, so the order of draws from
 * rng stays the same from load to load.
 */
#include "world/jogador.h"

#include <algorithm>

#include "world/nomes.h"

std::int32_t talento_junior(std::int32_t talento, bool estrela) {
    if (!estrela) return talento;
    // A star junior's talent becomes 8 below 9 and 10 at 9 or more; e.g. 5 gives 8.
    return talento < 9 ? 8 : 10;
}

std::int32_t cpe_junior(std::int32_t talento, aleatorio& rng) {
    const std::int32_t r = rng.Random(100);
    std::int32_t cpe;
    // With r in 0..99: r 0..14 keeps the talent (15%), 15..59 lowers it by one (45%) and 60..99
    // raises it (40%); e.g. talent 10 with r = 70 gives 11, clamped to 10.
    if (r + 1 < 16)
        cpe = talento;
    else if (r < 60)
        cpe = talento - 1;
    else
        cpe = talento + 1;
    return std::clamp(cpe, 1, 10);
}

std::int32_t desenvolvimento_junior(std::int32_t idade, std::int32_t talento, aleatorio& rng) {
    std::int32_t base;
    switch (idade) {
    case 16:
        base = 15;
        break;
    case 17:
        base = 35;
        break;
    case 18:
        base = 55;
        break;
    case 19:
        base = 70;
        break;
    case 20:
        base = 75;
        break;
    default:
        base = 1;
        break;
    }
    // Ages 16..20 set the base and any other age gives 1; e.g. age 18, talent 8 and a draw of 3
    // give 55 + 3 + 8 = 66.
    return std::clamp(base + rng.Random(5) + talento, 1, 100);
}

jogador_ carrega_jogador_slot(const slot_clube_& slot, std::int32_t numero_slot, std::int32_t time,
                              aleatorio& rng) {
    jogador_ j;
    j.nome.define_cp1252(slot.nome);
    // A position outside the table would index the per-position counts past their end.
    j.posicao = slot.posicao <= atacante ? slot.posicao : meio_campo;
    j.estrela = slot.estrela != 0 ? 1 : 0;
    j.idade = slot.idade;
    j.pais = slot.pais;
    j.lado = slot.lado == lado_esquerdo ? lado_esquerdo : lado_direito;
    j.talento = slot.talento;
    j.titular = slot.titular != 0 ? 1 : 0;

    j.habilidade1 = slot.habilidade1 <= hab_velocidade ? slot.habilidade1 : 0;
    j.habilidade2 = slot.habilidade2 <= hab_velocidade ? slot.habilidade2 : 0;
    // An outfield player never keeps the goalkeeper characteristic 0.
    if (j.posicao != goleiro) {
        if (j.habilidade1 == 0) j.habilidade1 = hab_armacao + rng.Random(8);
        if (j.habilidade2 == 0) j.habilidade2 = hab_armacao + rng.Random(8);
    }

    j.funcao = calcula_funcao(j.posicao, j.habilidade1, j.habilidade2);
    j.time = time;
    j.energia = 100;
    j.moral = 3;

    if (numero_slot >= primeiro_slot_junior) {
        j.junior = 1;
        // Talent is adjusted before the CPE draw, so the CPE follows the star-adjusted talent.
        j.talento = talento_junior(j.talento, j.estrela != 0);
        j.cpe = cpe_junior(j.talento, rng);
        // The development base reads the age as the file gives it; the clamp comes after.
        j.desenvolvimento = desenvolvimento_junior(j.idade, j.talento, rng);
        j.ind = 0;
        j.idade = std::clamp(j.idade, 16, 20);
    }
    return j;
}
