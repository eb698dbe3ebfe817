/*
 * Carries out the atomic write: grava_atomico creates a temporary file with a freshly drawn name
 * beside the target, lets a producer stream bytes into it through a saida_atomica, then flushes,
 * closes and renames it over the target, and finally flushes the folder. saida_atomica gathers
 * bytes in one buffer of parte_gravacao bytes and writes each full piece; the first failure clears
 * ok_ and records erro_, after which later calls do nothing. The falha callback is asked before
 * each step and each piece, so any of them can be made to fail with a chosen code. On failure the
 * temporary file is removed and the code is reported through erro_sistema.
 */
#include "persistence/gravacao_atomica.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// The injected failure of a step: its error code, 0 for none.
int falha_injetada(const falha_gravacao_fn& falha, etapa_gravacao etapa, std::size_t parte = 0) {
    return falha ? falha(etapa, parte) : 0;
}

constexpr std::string_view sufixo_temporario = ".tmp";
// The characters mkostemps draws, between the target's name and the suffix.
constexpr std::string_view sorteados_temporario = ".XXXXXX";

// The temporary file is created private (0600); the file it becomes gets 0644 less the process's mask,
// as the files the game writes always had.
mode_t permissoes_arquivo_novo() {
    // The mask can only be read by setting it, so it is set to 0 and put back at once; a mask of
    // 022 gives 0644, one of 077 gives 0600.
    const mode_t mascara = ::umask(0);
    ::umask(mascara);
    return static_cast<mode_t>(0644 & ~mascara);
}

// Flushes the folder's entry of the renamed file too, so the rename itself survives a power cut.
void descarrega_pasta(const fs::path& pasta) {
    // An empty parent path means the current folder; failing to open it is ignored, since the
    // rename has already happened.
    const int fd = ::open(pasta.empty() ? "." : pasta.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    (void)::fsync(fd);
    ::close(fd);
}

} // namespace

// The piece buffer is allocated at full size once; falha_ is a reference, so the callback must
// outlive this object.
saida_atomica::saida_atomica(int fd, const falha_gravacao_fn& falha)
    : fd_(fd), falha_(falha), parte_(parte_gravacao) {}

bool saida_atomica::escreve(const void* dados, std::size_t n) {
    const auto* p = static_cast<const std::byte*>(dados);
    while (ok_ && n > 0) {
        // Copies only what fits in the current piece: with 65000 of 65536 bytes filled, writing
        // 1000 copies 536, writes the piece, then copies the other 464.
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
    // numero_ counts every piece asked about, so the hook sees 0, 1, 2, ... in file order.
    if (const int e = falha_injetada(falha_, etapa_gravacao::escreve, numero_++)) {
        erro_ = e;
        ok_ = false;
        return false;
    }
    std::size_t escrito = 0;
    while (escrito < cheio_) {
        const ssize_t r = ::write(fd_, parte_.data() + escrito, cheio_ - escrito);
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) {
            // A write that takes nothing without an error is a disk that has no room left.
            erro_ = r < 0 ? errno : ENOSPC;
            ok_ = false;
            return false;
        }
        // A short write is continued from where it stopped until the whole piece is out.
        escrito += static_cast<std::size_t>(r);
    }
    cheio_ = 0;
    return true;
}

bool eh_temporario_gravacao(std::string_view nome) {
    // At least seven characters are needed, so ".a.tmp" is not taken but ".ab.tmp" is; the middle
    // is not checked, which covers both name forms.
    return nome.size() > 1 + sufixo_temporario.size() + 1 && nome.front() == '.' &&
           nome.substr(nome.size() - sufixo_temporario.size()) == sufixo_temporario;
}

std::size_t limpa_temporarios(const fs::path& pasta) {
    std::size_t removidos = 0;
    std::error_code ec;
    fs::directory_iterator it(pasta, ec);
    if (ec) return 0;
    // Advancing with an error code avoids exceptions; an error stops the scan and returns the
    // count so far.
    for (const fs::directory_iterator fim; it != fim; it.increment(ec)) {
        if (ec) break;
        if (!eh_temporario_gravacao(it->path().filename().string())) continue;
        std::error_code ec_tipo;
        // symlink_status judges the entry itself, so a link is removed as a link.
        const fs::file_status st = it->symlink_status(ec_tipo);
        if (ec_tipo || !(fs::is_regular_file(st) || fs::is_symlink(st))) continue;
        std::error_code ec_remove;
        if (fs::remove(it->path(), ec_remove)) ++removidos;
    }
    return removidos;
}

bool grava_atomico(const fs::path& destino, std::span<const std::byte> dados, const falha_gravacao_fn& falha,
                   int* erro_sistema) {
    return grava_atomico(
        destino, [&](saida_atomica& s) { return s.escreve(dados.data(), dados.size()); }, falha,
        erro_sistema);
}

bool grava_atomico(const fs::path& destino, const produtor_gravacao_fn& produz, const falha_gravacao_fn& falha,
                   int* erro_sistema) {
    int erro = 0;
    const auto falhou = [&](etapa_gravacao etapa) {
        erro = falha_injetada(falha, etapa);
        return erro != 0;
    };
    const auto recusa = [&] {
        if (erro_sistema) *erro_sistema = erro;
        return false;
    };
    // A path ending in a separator names no file to replace.
    if (destino.filename().empty()) {
        erro = EINVAL;
        return recusa();
    }
    if (falhou(etapa_gravacao::cria)) return recusa();
    // Created only where nothing is (O_EXCL: no file, no symbolic link), under a name drawn now.
    std::string modelo = destino.parent_path().empty() ? std::string() : (destino.parent_path() / "").string();
    modelo += "." + destino.filename().string() + std::string(sorteados_temporario) +
              std::string(sufixo_temporario);
    const int fd = ::mkostemps(modelo.data(), static_cast<int>(sufixo_temporario.size()), O_CLOEXEC);
    if (fd < 0) {
        erro = errno;
        return recusa();
    }
    const fs::path temporario = modelo;
    (void)::fchmod(fd, permissoes_arquivo_novo());
    saida_atomica saida(fd, falha);
    // termina runs only when the producer succeeded; a producer that gave up without a failed
    // write leaves erro at 0.
    bool ok = produz(saida) && saida.termina();
    if (!ok) erro = saida.erro();
    if (ok && falhou(etapa_gravacao::descarrega)) ok = false;
    if (ok && ::fsync(fd) != 0) {
        erro = errno;
        ok = false;
    }
    const bool fechou = ::close(fd) == 0;
    // errno is taken right after close, before the hook runs; the descriptor is closed on every
    // path.
    const int erro_fecha = errno;
    if (ok && falhou(etapa_gravacao::fecha)) ok = false;
    if (ok && !fechou) {
        erro = erro_fecha;
        ok = false;
    }
    if (ok && falhou(etapa_gravacao::renomeia)) ok = false;
    if (ok && std::rename(temporario.c_str(), destino.c_str()) != 0) {
        erro = errno;
        ok = false;
    }
    if (!ok) {
        std::error_code ec;
        // The target is untouched here, since the rename either never ran or failed.
        fs::remove(temporario, ec);
        return recusa();
    }
    descarrega_pasta(destino.parent_path());
    if (erro_sistema) *erro_sistema = 0;
    return true;
}
