/*
 * Reads and writes the name pool, which is an int32 count followed by 21-byte text records.
 * carrega_nomes first classifies what lies at the path. It then reads only the count, and after
 * that only as many bytes as the count needs, never more than the file size. nomes_de_bytes checks
 * the count against the whole records present before decoding any of them. bytes_banco_nomes
 * builds the same layout from strings, and grava_nomes writes it.
 */
#include "database/banco_nomes.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>

#include "database/arquivo_binario.h"
#include "database/remedio_base.h"
#include "world/texto_curto.h"

namespace fs = std::filesystem;

// Each record is memcpy'd straight into a texto_curto<20>, so the type must be exactly one record
// long.
static_assert(sizeof(texto_curto<20>) == tamanho_registro_nome);

namespace {

const std::string nome_pool = arquivo_nomes;
const std::string remedio = std::string(" ") + remedio_base;

} // namespace

bool nomes_de_bytes(std::span<const std::byte> bytes, std::vector<std::string>& nomes, std::string& erro) {
    std::int32_t n = 0;
    if (bytes.size() < sizeof n) {
        erro = "O arquivo de nomes \"" + nome_pool + "\" está vazio ou corrompido." + remedio;
        return false;
    }
    std::memcpy(&n, bytes.data(), sizeof n);
    // Only whole records after the count are counted; 4 + 50 bytes gives 2 records, and the
    // trailing 8 bytes are ignored.
    const std::size_t registros = (bytes.size() - sizeof n) / tamanho_registro_nome;
    if (n < 0) {
        erro = "O arquivo de nomes \"" + nome_pool + "\" está corrompido: anuncia " + std::to_string(n) +
               " nomes." + remedio;
        return false;
    }
    if (n == 0) {
        erro = "O arquivo de nomes \"" + nome_pool + "\" não contém nenhum nome." + remedio;
        return false;
    }
    // n is positive here, so the cast keeps its value; n = 5 with 2 records present is refused.
    if (static_cast<std::size_t>(n) > registros) {
        erro = "O arquivo de nomes \"" + nome_pool + "\" está corrompido: anuncia " + std::to_string(n) +
               " nomes mas contém apenas " + std::to_string(registros) + "." + remedio;
        return false;
    }
    // Names are collected in a local vector and moved into nomes only on success, so a failure
    // leaves nomes unchanged.
    std::vector<std::string> lidos;
    lidos.reserve(static_cast<std::size_t>(n));
    for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i) {
        texto_curto<20> nome;
        std::memcpy(static_cast<void*>(&nome), bytes.data() + sizeof n + i * tamanho_registro_nome,
                    tamanho_registro_nome);
        lidos.push_back(nome.utf8());
    }
    nomes = std::move(lidos);
    return true;
}

bool carrega_nomes(const fs::path& pasta, std::vector<std::string>& nomes, std::string& erro) {
    const fs::path caminho = pasta / arquivo_nomes;
    std::error_code ec;
    // symlink_status describes the link itself and status describes its target, which is what
    // separates a dangling link from a missing file.
    const fs::file_status proprio = fs::symlink_status(caminho, ec);
    const fs::file_status alvo = fs::status(caminho, ec);
    // The order matters: folder, then dangling link, then other non-regular kinds, and only then
    // absence. Each case gets its own message.
    if (fs::is_directory(alvo)) {
        erro = "O arquivo de nomes \"" + nome_pool + "\" em " + texto_caminho(pasta) +
               " é uma pasta, não um arquivo." + remedio;
        return false;
    }
    if (fs::is_symlink(proprio) && !fs::exists(alvo)) {
        erro = "O arquivo de nomes \"" + nome_pool + "\" em " + texto_caminho(pasta) +
               " é um atalho para um arquivo que não existe." + remedio;
        return false;
    }
    if (fs::exists(alvo) && !fs::is_regular_file(alvo)) {
        erro = "O arquivo de nomes \"" + nome_pool + "\" em " + texto_caminho(pasta) +
               " não é um arquivo comum." + remedio;
        return false;
    }
    // Every existing non-regular target was refused above, so by here the target is absent.
    if (!fs::is_regular_file(alvo)) {
        erro = "O arquivo de nomes \"" + nome_pool + "\" não foi encontrado em " + texto_caminho(pasta) +
               "." + remedio;
        return false;
    }
    const auto tamanho = fs::file_size(caminho, ec);
    if (ec) {
        erro = "Não foi possível ler o arquivo de nomes \"" + nome_pool + "\"." + remedio;
        return false;
    }
    // Only the counted records are read, and only once the file is known to hold them, so a corrupt
    // count never makes the reader allocate more than the file's size.
    std::vector<std::byte> bytes;
    std::string erro_leitura;
    // The first read asks only for the 4-byte count.
    if (!le_bytes(caminho, sizeof(std::int32_t), bytes, &erro_leitura)) {
        erro =
            "Não foi possível ler o arquivo de nomes \"" + nome_pool + "\": " + erro_leitura + "." + remedio;
        return false;
    }
    // If fewer than 4 bytes came back, this short size is kept, and nomes_de_bytes reports the
    // file as empty or corrupt.
    std::size_t necessarios = bytes.size();
    if (bytes.size() == sizeof(std::int32_t)) {
        std::int32_t n = 0;
        std::memcpy(&n, bytes.data(), sizeof n);
        // The product is computed in 64 bits so that n up to INT32_MAX times 21 cannot wrap. A
        // negative n becomes 0, so only the count is read and nomes_de_bytes then refuses it.
        const std::uint64_t pedidos =
            sizeof n + static_cast<std::uint64_t>(n < 0 ? 0 : n) * tamanho_registro_nome;
        // The need is capped at the file size. n = 3 needs 4 + 63 = 67 bytes, while n = 1000000 on
        // a 100-byte file reads just 100.
        necessarios = static_cast<std::size_t>(std::min<std::uint64_t>(pedidos, tamanho));
    }
    if (!le_bytes(caminho, necessarios, bytes, &erro_leitura)) {
        erro =
            "Não foi possível ler o arquivo de nomes \"" + nome_pool + "\": " + erro_leitura + "." + remedio;
        return false;
    }
    return nomes_de_bytes(bytes, nomes, erro);
}

std::vector<std::byte> bytes_banco_nomes(std::span<const std::string> nomes) {
    // The count is clamped to the int32 field's range, and names beyond it are not written.
    const auto n = static_cast<std::int32_t>(std::min<std::size_t>(
        nomes.size(), static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())));
    std::vector<std::byte> bytes(sizeof n + static_cast<std::size_t>(n) * tamanho_registro_nome);
    std::memcpy(bytes.data(), &n, sizeof n);
    for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i) {
        texto_curto<20> nome;
        nome.define(nomes[i]);
        // Each record is written at 4 + i * 21, the same offset nomes_de_bytes reads it from.
        std::memcpy(bytes.data() + sizeof n + i * tamanho_registro_nome, &nome, tamanho_registro_nome);
    }
    return bytes;
}

bool grava_nomes(const fs::path& pasta, std::span<const std::string> nomes, std::string* erro) {
    return grava_atomico(pasta / arquivo_nomes, bytes_banco_nomes(nomes), erro);
}
