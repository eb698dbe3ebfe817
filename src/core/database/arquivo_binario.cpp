/*
 * Wraps file reads and writes for the database with Portuguese error messages. le_bytes fills a
 * byte vector up to a cap. grava_atomico checks the name and hands the write to the atomic writer.
 * texto_caminho formats paths for both messages.
 */
#include "database/arquivo_binario.h"

#include "persistence/gravacao_atomica.h"

#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace {

void define_erro(std::string* erro, std::string mensagem) {
    if (erro) *erro = std::move(mensagem);
}

} // namespace

std::string texto_caminho(const fs::path& caminho) {
    const std::u8string u8 = caminho.generic_u8string();
    return std::string(u8.begin(), u8.end());
}

bool le_bytes(const fs::path& caminho, std::size_t maximo, std::vector<std::byte>& destino,
              std::string* erro) {
    destino.clear();
    std::error_code ec;
    // A folder is refused before opening, with the same message as a file that cannot be opened.
    if (fs::is_directory(caminho, ec)) {
        define_erro(erro, "Não foi possível abrir o arquivo " + texto_caminho(caminho));
        return false;
    }
    std::ifstream entrada(caminho, std::ios::binary);
    if (!entrada) {
        define_erro(erro, "Não foi possível abrir o arquivo " + texto_caminho(caminho));
        return false;
    }
    destino.resize(maximo);
    entrada.read(reinterpret_cast<char*>(destino.data()), static_cast<std::streamsize>(maximo));
    const std::streamsize lidos = entrada.gcount();
    // A short file sets eof and fail but not bad, so it still succeeds. gcount then trims the
    // buffer, e.g. to 300 bytes from a 300-byte file read with a cap of 1000.
    if (entrada.bad()) {
        destino.clear();
        define_erro(erro, "Erro ao ler o arquivo " + texto_caminho(caminho));
        return false;
    }
    destino.resize(static_cast<std::size_t>(lidos < 0 ? 0 : lidos));
    return true;
}

bool grava_atomico(const fs::path& caminho, std::span<const std::byte> bytes, std::string* erro) {
    if (caminho.filename().empty()) {
        define_erro(erro, "Nome de arquivo inválido: " + texto_caminho(caminho));
        return false;
    }
    if (!grava_atomico(caminho, bytes, falha_gravacao_fn{})) {
        define_erro(erro, "Não foi possível gravar o arquivo " + texto_caminho(caminho));
        return false;
    }
    return true;
}
