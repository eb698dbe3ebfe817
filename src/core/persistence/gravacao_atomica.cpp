#include "persistence/gravacao_atomica.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace {

bool falhou(const falha_gravacao_fn& falha, etapa_gravacao etapa, std::size_t parte = 0) {
    return falha && falha(etapa, parte);
}

// Flushes the folder's entry of the renamed file too, so the rename itself survives a power cut.
void descarrega_pasta(const fs::path& pasta) {
    const int fd = ::open(pasta.empty() ? "." : pasta.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    (void)::fsync(fd);
    ::close(fd);
}

} // namespace

bool grava_atomico(const fs::path& destino, std::span<const std::byte> dados,
                   const falha_gravacao_fn& falha) {
    if (destino.filename().empty()) return false;
    // A name of its own beside the target: the same folder (so the rename stays on one disk) and a
    // leading dot with a suffix no listing of saved games picks up.
    fs::path temporario = destino;
    temporario.replace_filename("." + destino.filename().string() + ".tmp");

    if (falhou(falha, etapa_gravacao::cria)) return false;
    const int fd = ::open(temporario.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = true;
    const std::byte* p = dados.data();
    std::size_t resta = dados.size();
    for (std::size_t parte = 0; ok && resta > 0; ++parte) {
        const std::size_t n = resta < parte_gravacao ? resta : parte_gravacao;
        if (falhou(falha, etapa_gravacao::escreve, parte)) {
            ok = false;
            break;
        }
        std::size_t escrito = 0;
        while (escrito < n) {
            const ssize_t r = ::write(fd, p + escrito, n - escrito);
            if (r < 0 && errno == EINTR) continue;
            if (r <= 0) {
                ok = false;
                break;
            }
            escrito += static_cast<std::size_t>(r);
        }
        p += n;
        resta -= n;
    }
    if (ok && (falhou(falha, etapa_gravacao::descarrega) || ::fsync(fd) != 0)) ok = false;
    const bool fechou = ::close(fd) == 0;
    if (ok && (falhou(falha, etapa_gravacao::fecha) || !fechou)) ok = false;
    if (ok &&
        (falhou(falha, etapa_gravacao::renomeia) || std::rename(temporario.c_str(), destino.c_str()) != 0))
        ok = false;
    if (!ok) {
        std::error_code ec;
        fs::remove(temporario, ec);
        return false;
    }
    descarrega_pasta(destino.parent_path());
    return true;
}
