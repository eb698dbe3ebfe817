/*
 * Keeps the set of aliases the player managed to open and passes play requests on only for those.
 * abre_sons opens the files of the table that exist. toca_som checks the sound option, then the
 * player, then the set, in that order.
 */
#include "sound/som.h"

#include "world/estado_jogo.h"

#include <system_error>

som::som(std::unique_ptr<tocador_som> tocador) : tocador_(std::move(tocador)) {}

bool som::abre_som(const std::filesystem::path& arquivo, const std::string& alias) {
    // An empty alias is refused, so toca_som can never find one.
    if (!tocador_ || alias.empty()) return false;
    if (!tocador_->abre(arquivo, alias)) return false;
    abertos_.insert(alias);
    return true;
}

void som::abre_sons(const std::filesystem::path& pasta_jogo) {
    for (const auto& s : sons_jogo) {
        const std::filesystem::path arquivo = pasta_jogo / std::filesystem::path(s.arquivo);
        // This error_code overload does not throw, and a path that cannot be read counts as no
        // file.
        std::error_code erro;
        if (std::filesystem::is_regular_file(arquivo, erro)) abre_som(arquivo, std::string(s.alias));
    }
}

void som::toca_som(std::string_view alias, bool ligado) {
    if (!ligado || !tocador_) return;
    // The set's transparent comparator looks up a string_view without building a string.
    const auto achado = abertos_.find(alias);
    if (achado == abertos_.end()) return;
    tocador_->toca(*achado);
}

void som::toca_som(std::string_view alias, const estado_jogo_& estado) {
    toca_som(alias, estado.opsom != 0);
}

bool som::aberto(std::string_view alias) const {
    return abertos_.find(alias) != abertos_.end();
}
