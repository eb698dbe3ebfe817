#include "idiomas.h"

#include <array>
#include <cstdlib>

namespace {

// One entry per language group; each entry names its language, so the order of the lists does not matter.
const std::array<dados_idioma, num_idiomas> listas{
#include "listas/africano.inc"
#include "listas/africano_frances.inc"
#include "listas/alemao.inc"
#include "listas/arabe.inc"
#include "listas/asia_central.inc"
#include "listas/brasileiro.inc"
#include "listas/chines.inc"
#include "listas/coreano.inc"
#include "listas/eslavo_oeste.inc"
#include "listas/eslavo_sul.inc"
#include "listas/espanhol.inc"
#include "listas/frances.inc"
#include "listas/georgiano.inc"
#include "listas/grego.inc"
#include "listas/holandes.inc"
#include "listas/hungaro.inc"
#include "listas/indiano.inc"
#include "listas/ingles.inc"
#include "listas/italiano.inc"
#include "listas/japones.inc"
#include "listas/nordico.inc"
#include "listas/oceania.inc"
#include "listas/persa.inc"
#include "listas/portugues.inc"
#include "listas/romeno.inc"
#include "listas/russo.inc"
#include "listas/sudeste_asiatico.inc"
#include "listas/turco.inc"
};

} // namespace

const dados_idioma& dados(idioma i) {
    // Index the lists by their language once; a language without its list is a build mistake.
    static const std::array<const dados_idioma*, num_idiomas> por_idioma = [] {
        std::array<const dados_idioma*, num_idiomas> r{};
        for (const auto& d : listas)
            r[static_cast<std::size_t>(d.lingua)] = &d;
        for (const auto* d : r)
            if (!d) std::abort();
        return r;
    }();
    return *por_idioma[static_cast<std::size_t>(i)];
}
