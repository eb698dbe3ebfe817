/*
 * Converts national-team files to and from registro_selecao_ and answers slot queries on them.
 * Incoming bytes are laid over an all-zero arquivo_selecao_, and only the record after the leading
 * int32 marker is kept. Writing runs the other way: the record is placed behind a marker of 1 and
 * the full 1752 bytes go to grava_atomico. salva_selecao checks the country id before anything is
 * changed, then recomputes the version and squad flag, then writes.
 */
#include "database/arquivo_selecao.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "database/arquivo_binario.h"

namespace fs = std::filesystem;

registro_selecao_ registro_selecao_de_bytes(std::span<const std::byte> bytes) {
    arquivo_selecao_ a;
    // Zeroing first means any byte the input lacks reads as 0; a 100-byte input leaves the version
    // byte at 0, so selecao_valida rejects it.
    std::memset(static_cast<void*>(&a), 0, sizeof a);
    // An empty span is skipped, so the memcpy never gets its possibly null data pointer.
    if (!bytes.empty())
        std::memcpy(static_cast<void*>(&a), bytes.data(), std::min(bytes.size(), sizeof a));
    return a.registro;
}

bool slot_ocupado(const registro_selecao_& registro, int slot) {
    if (slot < 1 || slot > slots_selecao) return false;
    return eh_slot_ocupado(registro.nome[slot - 1]);
}

int primeiro_slot_livre(const registro_selecao_& registro, bool aceita_vazio) {
    for (int k = 1; k <= slots_selecao; ++k) {
        const texto_curto<35>& nome = registro.nome[k - 1];
        // The free marker always counts; an empty name counts only with aceita_vazio.
        if (eh_slot_livre(nome) || (aceita_vazio && nome.vazio())) return k;
    }
    return -1;
}

contagem_elenco_ conta_elenco(const registro_selecao_& registro) {
    contagem_elenco_ c;
    for (int k = 1; k <= slots_selecao; ++k) {
        // Free and empty slots are skipped even though their posicao value is 0, so they never
        // count as goalkeepers.
        if (!slot_ocupado(registro, k)) continue;
        if (registro.posicao[k - 1] == 0)
            ++c.goleiros;
        else
            ++c.linha;
    }
    return c;
}

bool elenco_selecao_completo(const registro_selecao_& registro) {
    const contagem_elenco_ c = conta_elenco(registro);
    // A complete squad needs at least 16 occupied slots; 1 goalkeeper and 14 outfield players
    // gives false.
    return c.goleiros >= 1 && c.linha >= 15;
}

bool selecao_valida(const registro_selecao_& registro) {
    return registro.versao == versao_arquivo_selecao;
}

registro_selecao_ novo_registro_selecao(std::int32_t pais) {
    // An empty span yields an all-zero record, which the lines below then fill in.
    registro_selecao_ r = registro_selecao_de_bytes({});
    r.pais = pais;
    r.nivel = 15;
    r.versao = versao_arquivo_selecao;
    for (auto& nome : r.nome)
        marca_slot_livre(nome);
    return r;
}

void prepara_gravacao_selecao(registro_selecao_& registro) {
    registro.versao = versao_arquivo_selecao;
    // The stored flag is rebuilt from the slots, so a stale flag read from disk is overwritten.
    registro.elenco_completo = elenco_selecao_completo(registro) ? 1 : 0;
}

bool le_arquivo_selecao(const fs::path& caminho, registro_selecao_& destino, std::string* erro) {
    std::vector<std::byte> bytes;
    if (!le_bytes(caminho, tamanho_arquivo_selecao, bytes, erro)) return false;
    destino = registro_selecao_de_bytes(bytes);
    return true;
}

std::array<std::byte, tamanho_arquivo_selecao> bytes_arquivo_selecao(const registro_selecao_& registro) {
    arquivo_selecao_ a;
    // With pack(1) the struct has no padding, so setting the marker and the record defines all
    // 1752 copied bytes.
    a.marca = 1;
    a.registro = registro;
    std::array<std::byte, tamanho_arquivo_selecao> bytes;
    std::memcpy(bytes.data(), &a, bytes.size());
    return bytes;
}

bool grava_arquivo_selecao(const fs::path& caminho, const registro_selecao_& registro, std::string* erro) {
    const auto bytes = bytes_arquivo_selecao(registro);
    return grava_atomico(caminho, bytes, erro);
}

fs::path caminho_arquivo_selecao(const fs::path& pasta, std::int32_t pais) {
    // Ids outside 0..201 give an empty path, which salva_selecao treats as a refusal.
    if (pais < 0 || pais >= paises_reais) return {};
    return pasta / "teams" / "selecoes" / (std::to_string(pais) + extensao_selecao);
}

bool salva_selecao(const fs::path& pasta, registro_selecao_& registro, std::string* erro) {
    const fs::path caminho = caminho_arquivo_selecao(pasta, registro.pais);
    // The check runs before prepara_gravacao_selecao, so a refused record is returned unmodified.
    if (caminho.empty()) {
        if (erro) *erro = "País inválido para a seleção: " + std::to_string(registro.pais);
        return false;
    }
    prepara_gravacao_selecao(registro);
    return grava_arquivo_selecao(caminho, registro, erro);
}
