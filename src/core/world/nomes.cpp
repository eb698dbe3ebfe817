/*
 * Holds the display texts for stored enumeration values, and the rules that tie a player's
 * position and characteristics to a role and a list cell. Every accessor goes through de, which
 * checks the index with indice_valido and yields an empty view when the check fails, so a stored
 * value never reads outside its table. calcula_funcao derives the role kept in the record, and
 * repara_habilidades normalises out-of-range characteristics. The record overload of
 * texto_habilidades repairs before it formats, so both of its pieces come from the tables.
 */
#include "world/nomes.h"

#include "world/indice.h"

// nomes_posicoes and letras_posicoes share the position index; letras_lados and nomes_lados share
// the side index.
const std::array<std::string_view, num_posicoes> nomes_posicoes = {"Goleiro", "Lateral", "Zagueiro",
                                                                   "Meio Campo", "Atacante"};
const std::array<std::string_view, num_posicoes> letras_posicoes = {"G", "L", "Z", "M", "A"};
const std::array<std::string_view, 2> letras_lados = {"D", "E"};
const std::array<std::string_view, 2> nomes_lados = {"Direito", "Esquerdo"};

// Parallel to abrev_habilidades: the same index gives the long name and the short form that
// texto_habilidades joins.
const std::array<std::string_view, num_habilidades> nomes_habilidades = {
    "Colocação", "Def. penalti", "Reflexo",     "Saída gol", "Armação", "Cabeceio",    "Cruzamento",
    "Desarme",   "Drible",       "Finalização", "Marcação",  "Passe",   "Resistência", "Velocidade"};
const std::array<std::string_view, num_habilidades> abrev_habilidades = {
    "Col", "Def", "Ref", "Sai", "Arm", "Cab", "Cru", "Des", "Dri", "Fin", "Mar", "Pas", "Res", "Vel"};

// One row per position and one column per role; the "n/a" entries fill role 3, which
// calcula_funcao returns for no position.
const std::array<std::array<std::string_view, num_funcoes>, num_posicoes> nomes_funcoes = {{
    {"Normal", "Normal", "Normal", "Normal"},
    {"Defensivo", "Ofensivo", "Ala", "n/a"},
    {"Normal", "Líbero", "Normal", "n/a"},
    {"Volante", "Ofensivo", "Ala", "n/a"},
    {"Recuado", "Pelo meio", "Pela ponta", "n/a"},
}};

const std::array<std::string_view, num_reputacoes> nomes_reputacoes = {"Municipal", "Estadual",    "Regional",
                                                                       "Nacional",  "Continental", "Mundial"};

// Index 202 is not a country: it marks a user-built world. "Bahrain " keeps its trailing blank.
// clang-format off
const std::array<std::string_view, num_paises> nomes_paises = {
    "Afeganistão", "Africa do Sul", "Albânia", "Alemanha", "Andorra", "Angola", "Anguilla", "Antigua",
    "Antilhas Holandesas", "Arábia Saudita", "Argélia", "Argentina", "Armenia", "Aruba", "Austrália",
    "Áustria", "Azerbaijão", "Bahamas", "Bahrain ", "Bangladesch", "Barbados", "Bélgica", "Belize", "Benin",
    "Bermudas", "Bielo Russia", "Bolivia", "Bosnia", "Botsuana", "Brasil", "Brunei", "Bulgaria",
    "Burkina Faso", "Burundi", "Butão", "Cabo Verde", "Camarões", "Camboja", "Canadá", "Catar",
    "Cazaquistão", "Chade", "Chile", "China", "Chipre", "Timor-Leste", "Colômbia", "Congo",
    "Coréia do Norte", "Coréia do Sul", "Costa do Marfim", "Costa Rica", "Croácia", "Cuba", "Dinamarca",
    "Djibuti", "Dominica", "Egito", "El Salvador", "Emirados Árabes", "Equador", "Eritréia", "Escócia",
    "Eslováquia", "Eslovênia", "Espanha", "Estonia", "Etiópia", "EUA", "Fiji", "Finlândia", "Filipinas",
    "França", "Gabão", "Gâmbia", "Gana", "Georgia", "Granada", "Grécia", "Guatemala", "Guiana", "Guiné",
    "Guiné-Bissau", "Guiné Equatorial", "Haiti", "Holanda", "Honduras", "Hong Kong", "Hungria", "Iêmen",
    "Ilhas Cayman", "Ilhas Cook", "Ilhas Faroe", "Ilhas Salomão", "Ilhas Virgens Britânicas", "Índia",
    "Indonésia", "Inglaterra", "Irã", "Iraque", "Irlanda", "Irlanda do Norte", "Islândia", "Israel",
    "Itália", "Montenegro", "Jamaica", "Japão", "Jordânia", "Kênia", "Kosovo", "Kwait", "Laos", "Lesoto",
    "Letônia", "Libano", "Líbia", "Libéria", "Liechenstein", "Lituânia", "Luxemburgo", "Macau", "Macedônia",
    "Madagascar", "Malásia", "Malawi", "Maldivas", "Mali", "Malta", "Marrocos", "Mauritânia", "México",
    "Mianmar", "Moçambique", "Moldávia", "Mônaco", "Mongolia", "Namíbia", "Nepal", "Nicaragua", "Níger",
    "Nigéria", "Noruega", "Nova Zelândia", "Omã", "País de Gales", "Palestina", "Panamá",
    "Papua Nova Guiné", "Paquistão", "Paraguai", "Peru", "Polônia", "Porto Rico", "Portugal", "Quirquistão",
    "Rep. Centro-Africana", "Rep. Dem. Congo", "Rep. Dominicana", "Rep. Tcheca", "Romênia", "Ruanda",
    "Rússia", "Samoa", "San Marino", "Santa Lúcia", "São Cristovão e Neves", "São Tomé e Príncipe",
    "São Vicente e Granadinas", "Senegal", "Serra Leoa", "Sérvia", "Seychelles", "Singapura", "Síria",
    "Somália", "Sri Lanka", "Suazilândia", "Sudão", "Suécia", "Suiça", "Suriname", "Tadjquistão",
    "Tailândia", "Taiti", "Taiwan", "Tânzania", "Togo", "Tonga", "Trinidad e Tobago", "Tunísia",
    "Turcomenistão", "Turquia", "Ucrânia", "Uganda", "Uruguai", "Uzbesquistão", "Vanuatu", "Venezuela",
    "Vietnã", "Zâmbia", "Zimbabue", "Personalizado",
};
// clang-format on

const std::array<std::string_view, num_estados> siglas_estados = {
    "AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA",
    "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"};
// nomes_estados and adjetivos_estados follow the order of siglas_estados, so one state index reads
// all three.
const std::array<std::string_view, num_estados> nomes_estados = {
    "Acre",        "Alagoas",   "Amazonas",         "Amapá",
    "Bahia",       "Ceará",     "Distrito Federal", "Espírito Santo",
    "Goiás",       "Maranhão",  "Minas Gerais",     "Mato Grosso Sul",
    "Mato Grosso", "Pará",      "Paraíba",          "Pernambuco",
    "Piauí",       "Paraná",    "Rio de Janeiro",   "Rio Grande Norte",
    "Rondonia",    "Roraima",   "Rio Grande Sul",   "Santa Catarina",
    "Sergipe",     "São Paulo", "Tocantins"};
const std::array<std::string_view, num_estados> adjetivos_estados = {
    "Acreano",       "Alagoano", "Amazonense",  "Amapaense",    "Baiano",    "Cearense",
    "Brasiliense",   "Capixaba", "Goiano",      "Maranhense",   "Mineiro",   "Sul-matogrossense",
    "Matogrossense", "Paraense", "Paraibano",   "Pernambucano", "Piauiense", "Paranaense",
    "Carioca",       "Potiguar", "Rondonense",  "Roraimense",   "Gaúcho",    "Catarinense",
    "Sergipano",     "Paulista", "Tocantinense"};

// 3, 4 and 5 share a text, as do 6 and 7: different formations with equal names.
const std::array<std::string_view, num_formacoes> nomes_formacoes = {
    "5-4-1", "5-3-2", "4-5-1", "4-4-2", "4-4-2", "4-4-2", "4-3-3", "4-3-3", "3-5-2", "3-4-3"};
const std::array<std::string_view, num_estilos> nomes_estilos = {"Jogo equilibrado", "Ataque total",
                                                                 "Contra-ataque"};
const std::array<std::string_view, num_sistemas_estaduais> nomes_sistemas_estaduais = {
    "Padrão, 6 times",           "20 times, 4 grupos",        "16 times,4 classficados",
    "16 times, 8 classificados", "12 times, 4 classificados", "12 times, 8 classificados",
    "12 times, 2 grupos",        "10 times, 4 classificados", "8 times, 4 classificados"};
// Indexed by the tie-break choice 0 or 1 of a state championship.
const std::array<std::string_view, 2> nomes_desempate_estadual = {"Penaltis", "Melhor campanha na 1ª fase"};
const std::array<std::string_view, 4> nomes_continental1 = {"Taça Libertadores", "Liga dos Campeões",
                                                            "Liga Africana", "Liga Asiática"};
const std::array<std::string_view, 8> letras_grupos = {"A", "B", "C", "D", "E", "F", "G", "H"};

namespace {

// Returns the entry for i, or an empty view for a negative i or one at or past the end;
// indice_valido rejects a negative value before it compares with the size.
template <class Tabela> std::string_view de(const Tabela& t, std::int32_t i) {
    return indice_valido(t, i) ? t[static_cast<std::size_t>(i)] : std::string_view{};
}

// Linear membership test over a short list; an empty list gives false.
bool um_de(std::int32_t v, std::initializer_list<std::int32_t> valores) {
    for (auto x : valores)
        if (v == x) return true;
    return false;
}

} // namespace

// Each accessor below is a bounds-checked lookup of one table by the stored value.
std::string_view nome_posicao(std::int32_t p) {
    return de(nomes_posicoes, p);
}
std::string_view letra_posicao(std::int32_t p) {
    return de(letras_posicoes, p);
}
std::string_view letra_lado(std::int32_t l) {
    return de(letras_lados, l);
}
std::string_view nome_lado(std::int32_t l) {
    return de(nomes_lados, l);
}
std::string_view nome_habilidade(std::int32_t h) {
    return de(nomes_habilidades, h);
}
std::string_view abrev_habilidade(std::int32_t h) {
    return de(abrev_habilidades, h);
}
// Checks the position row first and then the role inside it, so a bad value in either gives an
// empty view.
std::string_view nome_funcao(std::int32_t p, std::int32_t f) {
    return indice_valido(nomes_funcoes, p) ? de(nomes_funcoes[static_cast<std::size_t>(p)], f)
                                           : std::string_view{};
}
std::string_view nome_reputacao(std::int32_t r) {
    return de(nomes_reputacoes, r);
}
std::string_view nome_pais(std::int32_t p) {
    return de(nomes_paises, p);
}
std::string_view sigla_estado(std::int32_t e) {
    return de(siglas_estados, e);
}
std::string_view nome_estado(std::int32_t e) {
    return de(nomes_estados, e);
}
std::string_view adjetivo_estado(std::int32_t e) {
    return de(adjetivos_estados, e);
}
std::string_view nome_formacao(std::int32_t f) {
    return de(nomes_formacoes, f);
}
std::string_view nome_estilo(std::int32_t e) {
    return de(nomes_estilos, e);
}
std::string_view nome_sistema_estadual(std::int32_t s) {
    return de(nomes_sistemas_estaduais, s);
}
std::string_view nome_desempate_estadual(std::int32_t e) {
    return de(nomes_desempate_estadual, e);
}
std::string_view nome_continental1(std::int32_t c) {
    return de(nomes_continental1, c);
}
std::string_view letra_grupo(std::int32_t g) {
    return de(letras_grupos, g);
}

// Returns 0, 1 or 2 from the position and the characteristics, with a fixed precedence for each
// position; any position other than lateral, meio_campo and atacante gets 0.
std::int32_t calcula_funcao(std::int32_t p, std::int32_t c1, std::int32_t c2) {
    // The groups the rules test membership in; a characteristic in neither group decides nothing
    // by itself at that step.
    const auto criativo = {hab_armacao, hab_drible, hab_finalizacao, hab_passe};
    const auto defensivo = {hab_desarme, hab_marcacao};
    switch (p) {
    case lateral:
        // Lateral: the first characteristic decides when it is crossing or speed (1) or defensive
        // (0). Otherwise speed or a defensive value in the second slot decides, and only after
        // that does a creative first give 1. E.g. passe then marcacao gives 0, because the
        // defensive second is checked before the creative first.
        if (um_de(c1, {hab_cruzamento, hab_velocidade})) return 1;
        if (um_de(c1, defensivo)) return 0;
        if (c2 == hab_velocidade) return 1;
        if (um_de(c2, defensivo)) return 0;
        if (um_de(c1, criativo)) return 1;
        return 0;
    case meio_campo:
        // Meio campo: a creative or defensive first characteristic decides, then the second; when
        // neither characteristic falls in either group the role is 1.
        if (um_de(c1, criativo)) return 1;
        if (um_de(c1, defensivo)) return 0;
        if (um_de(c2, criativo)) return 1;
        if (um_de(c2, defensivo)) return 0;
        return 1;
    case atacante:
        // Atacante: only the first characteristic counts; crossing, dribbling or speed give 2, a
        // defensive one gives 0, anything else gives 1.
        if (um_de(c1, {hab_cruzamento, hab_drible, hab_velocidade})) return 2;
        if (um_de(c1, defensivo)) return 0;
        return 1;
    default: // goalkeeper, zagueiro, or a position outside the table
        return 0;
    }
}

// Keeps any characteristic already in 0..num_habilidades-1 and replaces only the bad ones, with
// different defaults for a goalkeeper and an outfield player; the record is changed in place.
void repara_habilidades(jogador_& j) {
    const bool goleiro_ = j.posicao == goleiro;
    if (j.habilidade1 < 0 || j.habilidade1 >= num_habilidades)
        j.habilidade1 = goleiro_ ? hab_colocacao : hab_velocidade;
    if (j.habilidade2 < 0 || j.habilidade2 >= num_habilidades)
        j.habilidade2 = goleiro_ ? hab_def_penalti : hab_passe;
}

texto_celula texto_habilidades(std::int32_t h1, std::int32_t h2) {
    // Equal characteristics show once, by their long name, with an empty hint.
    if (h1 == h2) return {std::string(nome_habilidade(h1)), {}};
    texto_celula c;
    // The accessors give an empty piece for an index outside the table, so only valid values
    // produce both names; the record overload repairs first so that holds.
    c.texto.append(abrev_habilidade(h1)).append("/").append(abrev_habilidade(h2));
    c.dica.append(nome_habilidade(h1)).append("/").append(nome_habilidade(h2));
    return c;
}

texto_celula texto_habilidades(jogador_& j) {
    // Repairing writes the defaults back into the player, so the cell and the record agree
    // afterwards.
    repara_habilidades(j);
    return texto_habilidades(j.habilidade1, j.habilidade2);
}
