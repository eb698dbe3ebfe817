/*
 * Reads, builds and writes a club file as one packed record of a header and squad slots. Raw bytes
 * pass through de_bytes into the record, zero-filled where the file is short. Saving checks the
 * file name, then prepara_gravacao_clube sets the version, the id and the complete-squad flag.
 * bytes_arquivo_clube then writes both marks as 1 before the atomic write. A slot is free when its
 * name holds the marker text, and taken when it holds any other non-empty name.
 */
#include "database/arquivo_clube.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "database/arquivo_binario.h"

namespace fs = std::filesystem;

namespace {

// The marker is compared as raw CP1252 bytes; its length comes from sizeof because the array has
// no terminator.
constexpr char marcador_livre[] = {'n', 'o', 'm', 'e', static_cast<char>(0xF8)};
constexpr std::string_view texto_livre(marcador_livre, sizeof marcador_livre);

template <typename T> T de_bytes(std::span<const std::byte> bytes) {
    static_assert(std::is_trivially_copyable_v<T>);
    T destino;
    // Zeroing first means a short or empty span leaves the rest of the record zero, so a truncated
    // file reads as empty fields.
    std::memset(static_cast<void*>(&destino), 0, sizeof destino);
    if (!bytes.empty())
        std::memcpy(static_cast<void*>(&destino), bytes.data(), std::min(bytes.size(), sizeof destino));
    return destino;
}

int limita_slot(int slot) {
    return std::clamp(slot, 1, slots_clube);
}

// A name fit for a file of its own inside the teams folder.
bool nome_arquivo_simples(std::string_view nome) {
    if (nome.empty() || nome == "." || nome == "..") return false;
    return std::none_of(nome.begin(), nome.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return c == '/' || c == '\\' || c == ':' || u < 0x20 || u == 0x7F;
    });
}

} // namespace

void marca_slot_livre(texto_curto<35>& nome) {
    nome.define_cp1252(texto_livre);
}

bool eh_slot_livre(const texto_curto<35>& nome) {
    return nome.cp1252() == texto_livre;
}

bool eh_slot_ocupado(const texto_curto<35>& nome) {
    // An empty name is neither free nor taken, so primeiro_slot_livre passes it by and
    // conta_elenco does not count it.
    return !nome.vazio() && !eh_slot_livre(nome);
}

bool slot_ocupado(const elenco_clube_& elenco, int slot) {
    if (slot < 1 || slot > slots_clube) return false;
    return eh_slot_ocupado(elenco.nome[slot - 1]);
}

int primeiro_slot_livre(const elenco_clube_& elenco, int primeiro, int ultimo) {
    for (int k = limita_slot(primeiro); k <= limita_slot(ultimo); ++k)
        if (eh_slot_livre(elenco.nome[k - 1])) return k;
    return -1;
}

contagem_elenco_ conta_elenco(const elenco_clube_& elenco, int primeiro, int ultimo) {
    contagem_elenco_ c;
    for (int k = limita_slot(primeiro); k <= limita_slot(ultimo); ++k) {
        if (!slot_ocupado(elenco, k)) continue;
        // Position 0 counts as goalkeeper and any other as outfield. elenco_clube_completo needs 1
        // goalkeeper and 11 outfield players among the professional slots.
        if (elenco.posicao[k - 1] == 0)
            ++c.goleiros;
        else
            ++c.linha;
    }
    return c;
}

bool elenco_clube_completo(const elenco_clube_& elenco) {
    const contagem_elenco_ c = conta_elenco(elenco, primeiro_profissional, ultimo_profissional);
    return c.goleiros >= 1 && c.linha >= 11;
}

bool cabecalho_jogavel(const cabecalho_clube_& cabecalho) {
    return cabecalho.elenco_completo != 0 && cabecalho.versao == versao_arquivo_clube;
}

arquivo_clube_ novo_arquivo_clube() {
    arquivo_clube_ a = de_bytes<arquivo_clube_>({});
    a.marca_cabecalho = 1;
    a.marca_elenco = 1;
    a.cabecalho.versao = versao_arquivo_clube;
    for (auto& nome : a.elenco.nome)
        marca_slot_livre(nome);
    return a;
}

std::int32_t novo_id_clube(std::span<const std::int32_t> ids_em_uso) {
    std::int64_t m = 0;
    // Example: ids {5, 2000} raise m to 6, then to 2001, giving 3001. An empty list gives 1000.
    for (const std::int32_t id : ids_em_uso)
        if (m < id) m = static_cast<std::int64_t>(id) + 1;
    // Ids near the top of int32 cannot grow by 1000 more; they stay at the largest value.
    return static_cast<std::int32_t>(std::min<std::int64_t>(m + 1000, INT32_MAX));
}

void prepara_gravacao_clube(arquivo_clube_& arquivo, std::span<const std::int32_t> ids_em_uso) {
    cabecalho_clube_& h = arquivo.cabecalho;
    h.versao = versao_arquivo_clube;
    // Only a record without an id gets a new one, so resaving keeps the club's id. elenco_completo
    // is recounted on each save, so cabecalho_jogavel reflects the squad written.
    if (h.id == 0) h.id = novo_id_clube(ids_em_uso);
    if (h.nivel > 25) h.nivel = 12;
    h.elenco_completo = elenco_clube_completo(arquivo.elenco) ? 1 : 0;
}

arquivo_clube_ arquivo_clube_de_bytes(std::span<const std::byte> bytes) {
    return de_bytes<arquivo_clube_>(bytes);
}

bool le_cabecalho_clube(const fs::path& caminho, cabecalho_clube_& destino, std::string* erro) {
    std::vector<std::byte> bytes;
    // Only the bytes before marca_elenco are read. The rest of the record comes out zero, and only
    // the header is kept.
    constexpr std::size_t ate_cabecalho = offsetof(arquivo_clube_, marca_elenco);
    if (!le_bytes(caminho, ate_cabecalho, bytes, erro)) return false;
    destino = de_bytes<arquivo_clube_>(bytes).cabecalho;
    return true;
}

bool le_arquivo_clube(const fs::path& caminho, arquivo_clube_& destino, std::string* erro) {
    std::vector<std::byte> bytes;
    if (!le_bytes(caminho, tamanho_arquivo_clube, bytes, erro)) return false;
    destino = de_bytes<arquivo_clube_>(bytes);
    return true;
}

void nome_arquivo_lido(cabecalho_clube_& cabecalho, std::string_view nome_utf8) {
    cabecalho.arquivo.define(nome_utf8);
}

std::array<std::byte, tamanho_arquivo_clube> bytes_arquivo_clube(const arquivo_clube_& arquivo) {
    arquivo_clube_ copia = arquivo;
    copia.marca_cabecalho = 1;
    copia.marca_elenco = 1;
    std::array<std::byte, tamanho_arquivo_clube> bytes;
    std::memcpy(bytes.data(), &copia, bytes.size());
    return bytes;
}

bool grava_arquivo_clube(const fs::path& caminho, const arquivo_clube_& arquivo, std::string* erro) {
    const auto bytes = bytes_arquivo_clube(arquivo);
    return grava_atomico(caminho, bytes, erro);
}

fs::path caminho_arquivo_clube(const fs::path& pasta, std::string_view nome_utf8) {
    // A name with separators, a colon, control characters or a dot name gives an empty path, which
    // salva_clube reports as invalid.
    if (!nome_arquivo_simples(nome_utf8)) return {};
    const std::u8string nome(reinterpret_cast<const char8_t*>(nome_utf8.data()), nome_utf8.size());
    return pasta / "teams" / fs::path(nome + u8".t15");
}

bool salva_clube(const fs::path& pasta, arquivo_clube_& arquivo, std::span<const std::int32_t> ids_em_uso,
                 std::string* erro) {
    const std::string nome = arquivo.cabecalho.arquivo.utf8();
    const fs::path caminho = caminho_arquivo_clube(pasta, nome);
    if (caminho.empty()) {
        if (erro) *erro = "Nome de arquivo inválido: \"" + nome + "\"";
        return false;
    }
    // The header is prepared only after the name passes. The changes land in the caller's record
    // even when the write then fails.
    prepara_gravacao_clube(arquivo, ids_em_uso);
    return grava_arquivo_clube(caminho, arquivo, erro);
}
