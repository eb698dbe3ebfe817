#pragma once
// Writing a file the player cares about so that no failure leaves half of it: the bytes go to a
// temporary file in the same folder, are flushed to the disk, and the temporary file is renamed over the
// target in one step. On any failure the temporary file is removed and the target is as it was.
//
// The temporary file gets a name no one can know beforehand and is created only when nothing is there
// (not even a symbolic link), so nothing planted in the folder can make a write land outside it. A write
// killed halfway leaves its temporary file behind; limpa_temporarios removes those at the next start.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

// The steps of a write, in order; a test injects a failure at any of them.
enum class etapa_gravacao : std::uint8_t { cria, escreve, descarrega, fecha, renomeia };

// Asked before each step (for `escreve`, before each piece, `parte` = 0, 1, ...); a value other than 0
// makes that step fail with that system error code (ENOSPC: the disk is full; true counts as EPERM).
using falha_gravacao_fn = std::function<int(etapa_gravacao etapa, std::size_t parte)>;

// The size of the pieces written one call at a time.
inline constexpr std::size_t parte_gravacao = 1 << 16;

// What a producer writes into: the bytes are gathered into pieces of parte_gravacao and each full piece
// goes to the temporary file, so a large file is never held whole in memory.
class saida_atomica {
  public:
    saida_atomica(int fd, const falha_gravacao_fn& falha);
    // False once any write failed (every later call is then ignored).
    bool escreve(const void* dados, std::size_t n);
    bool zeros(std::size_t n);
    // Writes the last, partial piece.
    bool termina();
    bool ok() const { return ok_; }
    // The system error code of the failed write, 0 while none failed.
    int erro() const { return erro_; }

  private:
    bool grava_parte();

    int fd_;
    const falha_gravacao_fn& falha_;
    std::vector<std::byte> parte_;
    std::size_t cheio_ = 0;
    std::size_t numero_ = 0;
    bool ok_ = true;
    int erro_ = 0;
};

using produtor_gravacao_fn = std::function<bool(saida_atomica&)>;

// The temporary file of a write of "nome" is ".nome.XXXXXX.tmp" beside the target (the same folder, so
// the rename stays on one disk): a leading dot and a suffix no listing of the game picks up, and six
// characters drawn when it is created. Writes of earlier versions used ".nome.tmp"; both forms are
// temporary files.
bool eh_temporario_gravacao(std::string_view nome_arquivo);

// Removes the temporary files left in `pasta` (not in its subfolders) by writes that never finished:
// regular files and symbolic links named as eh_temporario_gravacao says (a link is removed, never what
// it points to); folders and other files are left alone. Returns how many were removed.
std::size_t limpa_temporarios(const std::filesystem::path& pasta);

// `produz` writes the file's content; returning false (or a failed write) abandons the file. On failure
// *erro_sistema, when given, gets the system error code of the step that failed (ENOSPC for a full disk),
// 0 when the producer gave up by itself.
bool grava_atomico(const std::filesystem::path& destino, const produtor_gravacao_fn& produz,
                   const falha_gravacao_fn& falha = {}, int* erro_sistema = nullptr);
bool grava_atomico(const std::filesystem::path& destino, std::span<const std::byte> dados,
                   const falha_gravacao_fn& falha = {}, int* erro_sistema = nullptr);
