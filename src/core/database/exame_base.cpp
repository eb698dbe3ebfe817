/*
 * Decides whether a club or national-team file can be played. It reads at most one byte past the
 * expected size and decodes that into a zero-filled record. It then checks size, version and squad
 * or country, in that order, and keeps only the first defect as a message for the player. jogavel
 * is derived from that result.
 */
#include "database/exame_base.h"

#include <system_error>
#include <vector>

#include "database/arquivo_binario.h"

namespace fs = std::filesystem;

namespace {

// Reads the file up to one byte past its expected size, so a longer file shows as longer without being
// read whole. False when it cannot be opened.
bool le_com_tamanho(const fs::path& caminho, std::size_t esperado, std::vector<std::byte>& bytes,
                    std::uintmax_t& tamanho) {
    // Asking for one extra byte shows an overlong file without reading all of it.
    if (!le_bytes(caminho, esperado + 1, bytes)) return false;
    tamanho = bytes.size();
    if (bytes.size() > esperado) {
        std::error_code ec;
        const std::uintmax_t real = fs::file_size(caminho, ec);
        // A 3000-byte club file reads 2009 bytes, and tamanho reports 3000 from file_size. If
        // file_size fails, the 2009 read bytes stand in for the size.
        tamanho = ec ? bytes.size() : real;
        // The extra byte is dropped so the decoder sees only the record.
        bytes.resize(esperado);
    }
    return true;
}

std::string defeito_tamanho(std::uintmax_t tamanho, std::size_t esperado) {
    // A 1000-byte club file gives "cortado: tem 1000 de 2008 bytes".
    if (tamanho < esperado)
        return "cortado: tem " + std::to_string(tamanho) + " de " + std::to_string(esperado) + " bytes";
    return "tem " + std::to_string(tamanho) + " bytes em vez de " + std::to_string(esperado);
}

} // namespace

exame_clube_ examina_arquivo_clube(const fs::path& caminho) {
    exame_clube_ e;
    std::vector<std::byte> bytes;
    if (!le_com_tamanho(caminho, tamanho_arquivo_clube, bytes, e.tamanho)) {
        e.defeito = "não pôde ser lido";
        return e;
    }
    e.aberto = true;
    e.arquivo = arquivo_clube_de_bytes(bytes);
    const cabecalho_clube_& h = e.arquivo.cabecalho;
    if (e.tamanho != tamanho_arquivo_clube)
        e.defeito = defeito_tamanho(e.tamanho, tamanho_arquivo_clube);
    else if (h.versao != versao_arquivo_clube)
        e.defeito = "não é um arquivo de time da versão 15 (versão " + std::to_string(h.versao) + ")";
    else if (h.elenco_completo != 0 && !elenco_clube_completo(e.arquivo.elenco))
        e.defeito = "o elenco está incompleto (são precisos um goleiro e 11 jogadores de linha)";
    // With flag 0 there is no defect, but cabecalho_jogavel still fails, so the club is unplayable
    // without being called damaged.
    e.jogavel = e.defeito.empty() && cabecalho_jogavel(h) && elenco_clube_completo(e.arquivo.elenco);
    return e;
}

exame_selecao_ examina_arquivo_selecao(const fs::path& caminho) {
    exame_selecao_ e;
    std::vector<std::byte> bytes;
    if (!le_com_tamanho(caminho, tamanho_arquivo_selecao, bytes, e.tamanho)) {
        e.defeito = "não pôde ser lido";
        return e;
    }
    e.aberto = true;
    e.registro = registro_selecao_de_bytes(bytes);
    const registro_selecao_& r = e.registro;
    if (e.tamanho != tamanho_arquivo_selecao)
        e.defeito = defeito_tamanho(e.tamanho, tamanho_arquivo_selecao);
    else if (!selecao_valida(r))
        e.defeito = "não é um arquivo de seleção da versão 11 (versão " + std::to_string(r.versao) + ")";
    else if (r.pais < 0 || r.pais >= paises_reais)
        e.defeito = "o país " + std::to_string(r.pais) + " não existe";
    e.jogavel = e.defeito.empty();
    return e;
}
