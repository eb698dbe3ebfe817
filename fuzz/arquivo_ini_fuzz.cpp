// Any bytes as the options file's text: the profile parser, the option values' parsers, and a write of
// one key that reads back the value written and keeps every other key.
#include <string>
#include <string_view>

#include "comum_fuzz.h"
#include "persistence/arquivo_ini.h"
#include "persistence/opcoes.h"

namespace {

constexpr const char* chaves[] = {"opvelocidade", "opsalvar", "opsom", "cor0", "cor4", "opdesc",
                                  "p_e",          "p_d",      "ver41", "gr",   "jc",   "est"};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t n) {
    const std::string_view texto(reinterpret_cast<const char*>(dados), n);
    arquivo_ini ini = arquivo_ini::de_texto(texto);
    for (const char* chave : chaves)
        if (const auto v = ini.valor(secao_opcoes, chave)) {
            (void)texto_para_cor(*v);
            (void)le_lista_estados(*v);
        }
    const arquivo_ini antes = ini;
    const std::string_view chave = chaves[n % std::size(chaves)];
    if (!ini.define(secao_opcoes, chave, "7")) return 0;
    const arquivo_ini depois = arquivo_ini::de_texto(ini.texto());
    exige(depois.valor(secao_opcoes, chave) == std::optional<std::string>("7"), "valor gravado lido");
    for (const char* outra : chaves)
        if (chave != outra)
            exige(depois.valor(secao_opcoes, outra) == antes.valor(secao_opcoes, outra),
                  "outras chaves mantidas");
    return 0;
}
