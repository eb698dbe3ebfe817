#include "persistence/gravacao_atomica.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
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

saida_atomica::saida_atomica(int fd, const falha_gravacao_fn& falha)
    : fd_(fd), falha_(falha), parte_(parte_gravacao) {}

bool saida_atomica::escreve(const void* dados, std::size_t n) {
    const auto* p = static_cast<const std::byte*>(dados);
    while (ok_ && n > 0) {
        const std::size_t k = std::min(n, parte_.size() - cheio_);
        std::memcpy(parte_.data() + cheio_, p, k);
        cheio_ += k;
        p += k;
        n -= k;
        if (cheio_ == parte_.size()) grava_parte();
    }
    return ok_;
}

bool saida_atomica::zeros(std::size_t n) {
    while (ok_ && n > 0) {
        const std::size_t k = std::min(n, parte_.size() - cheio_);
        std::memset(parte_.data() + cheio_, 0, k);
        cheio_ += k;
        n -= k;
        if (cheio_ == parte_.size()) grava_parte();
    }
    return ok_;
}

bool saida_atomica::termina() {
    if (ok_ && cheio_ > 0) grava_parte();
    return ok_;
}

bool saida_atomica::grava_parte() {
    if (falhou(falha_, etapa_gravacao::escreve, numero_++)) {
        ok_ = false;
        return false;
    }
    std::size_t escrito = 0;
    while (escrito < cheio_) {
        const ssize_t r = ::write(fd_, parte_.data() + escrito, cheio_ - escrito);
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) {
            ok_ = false;
            return false;
        }
        escrito += static_cast<std::size_t>(r);
    }
    cheio_ = 0;
    return true;
}

fs::path temporario_gravacao(const fs::path& destino) {
    fs::path temporario = destino;
    temporario.replace_filename("." + destino.filename().string() + ".tmp");
    return temporario;
}

bool grava_atomico(const fs::path& destino, std::span<const std::byte> dados,
                   const falha_gravacao_fn& falha) {
    return grava_atomico(
        destino, [&](saida_atomica& s) { return s.escreve(dados.data(), dados.size()); }, falha);
}

bool grava_atomico(const fs::path& destino, const produtor_gravacao_fn& produz,
                   const falha_gravacao_fn& falha) {
    if (destino.filename().empty()) return false;
    const fs::path temporario = temporario_gravacao(destino);

    if (falhou(falha, etapa_gravacao::cria)) return false;
    const int fd = ::open(temporario.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    saida_atomica saida(fd, falha);
    bool ok = produz(saida) && saida.termina();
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
