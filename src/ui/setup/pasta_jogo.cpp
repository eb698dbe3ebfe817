#include "setup/pasta_jogo.h"

#include <system_error>

namespace fs = std::filesystem;

bool tem_base_times(const fs::path& pasta) {
    std::error_code erro;
    return fs::is_directory(pasta / "teams", erro);
}

preparo_pasta prepara_pasta_jogo(const fs::path& pasta, const fs::path& base) {
    if (tem_base_times(pasta)) return {estado_pasta::pronta, {}};
    if (!tem_base_times(base)) return {estado_pasta::sem_base, {}};
    std::error_code erro;
    fs::create_directories(pasta, erro);
    if (!erro) fs::copy(base, pasta, fs::copy_options::recursive | fs::copy_options::skip_existing, erro);
    if (erro) return {estado_pasta::erro_copia, erro.message()};
    return {estado_pasta::copiada, {}};
}
