/*
 * Checks typed save names and save file names, builds the path of a save, lists the save folder
 * and reads each file's preview from its leading value and game-state block alone.
 * nome_jogo_valido is the single gate: arquivo_jogo_valido strips ".s15" and applies it, and
 * lista_jogos_salvos keeps only files whose names pass arquivo_jogo_valido. The preview reads the
 * block's bytes straight into an estado_jogo_, so it relies on the file holding that block exactly
 * as the struct lays it out. limpa_temporarios_jogo runs the atomic writer's cleanup over four
 * folders and sums the counts.
 */
#include "persistence/lista_jogos.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>
#include <system_error>

#include "persistence/gravacao_atomica.h"
#include "world/estado_jogo.h"
#include "world/texto_curto.h"

namespace fs = std::filesystem;

namespace {

std::string minusculas(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The base is the text before the first dot, lowercased: "COM1.log" gives "com1", four characters
// starting with "com" and ending in 1..9, so it is reserved; "com0" and "com10" are not.
bool nome_reservado(const std::string& nome) {
    // Device names refuse any extension after them too ("con.txt").
    const std::string base = minusculas(nome.substr(0, nome.find('.')));
    if (base == "con" || base == "prn" || base == "aux" || base == "nul") return true;
    return base.size() == 4 && (base.starts_with("com") || base.starts_with("lpt")) && base[3] >= '1' &&
           base[3] <= '9';
}

// Counts code points by skipping UTF-8 continuation bytes (10xxxxxx): "São" is four bytes but
// three characters, so the 30 limit is in characters.
std::size_t caracteres_utf8(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

} // namespace

bool nome_jogo_valido(const std::string& nome) {
    if (nome.empty() || caracteres_utf8(nome) > maximo_nome_jogo) return false;
    for (unsigned char c : nome)
        if (c < 0x20 || c == 0x7F || std::strchr("/\\:*?\"<>|", c) != nullptr) return false;
    if (nome.find("..") != std::string::npos) return false;
    if (nome.front() == ' ' || nome.back() == ' ' || nome.back() == '.') return false;
    if (nome == "." || nome_reservado(nome)) return false;
    // The name is stored in the game-state block in code page 1252: it must come back the same.
    return cp1252_para_utf8(utf8_para_cp1252(nome)) == nome;
}

bool arquivo_jogo_valido(const std::string& nome_arquivo) {
    const std::string ext = extensao_jogo;
    // A name equal to ".s15" alone is refused, since the name before the extension would be empty.
    if (nome_arquivo.size() <= ext.size() || !nome_arquivo.ends_with(ext)) return false;
    return nome_jogo_valido(nome_arquivo.substr(0, nome_arquivo.size() - ext.size()));
}

fs::path caminho_jogo(const fs::path& pasta, const std::string& nome_arquivo) {
    // The path is built from a u8string so the name's bytes are taken as UTF-8 whatever the
    // locale.
    return pasta / pasta_jogos / fs::path(std::u8string(nome_arquivo.begin(), nome_arquivo.end()));
}

std::string texto_proximo_jogo(std::int32_t tipo_dia, std::int32_t rodada, std::int32_t turno) {
    switch (tipo_dia) {
    case 0:
        return "Amistoso";
    case 1:
        return "Campeonato Nacional " + std::to_string(rodada) + "ª rodada - " + std::to_string(turno) +
               "º turno";
    case 2:
        return "Copa Nacional";
    case 3:
        return "Campeonato estadual";
    case 4:
        return "Libertadores/Liga Campeões";
    case 5:
        return "Mundial Interclubes";
    case 6:
        return "Sul-Americana/Liga Europa";
    case 7:
        return "Copa do Mundo";
    case 8:
        return "Copa América";
    case 9:
        return "Eurocopa";
    case 10:
        return "Recopa";
    default:
        return "";
    }
}

// A file shorter than the leading value plus the block gives nullopt; a block without the validity
// mark gives a preview with valido false and every other field empty.
std::optional<previa_jogo_> le_previa_jogo(const fs::path& arquivo) {
    std::ifstream f(arquivo, std::ios::binary);
    if (!f) return std::nullopt;
    std::int32_t inicial = 0;
    estado_jogo_ e;
    if (!f.read(reinterpret_cast<char*>(&inicial), sizeof inicial) ||
        !f.read(reinterpret_cast<char*>(&e), sizeof e))
        return std::nullopt;
    previa_jogo_ p;
    if (e.marca_validade != marca_validade_jogo) return p;
    p.valido = true;
    p.tecnico = e.previa_tecnico.utf8();
    p.clube = e.previa_clube.utf8();
    p.ano = ano_base_temporada + e.temporada;
    p.proximo_jogo = texto_proximo_jogo(e.tipo_dia, e.rodada_liga, e.turno_liga);
    return p;
}

std::vector<std::string> lista_jogos_salvos(const fs::path& pasta) {
    std::vector<std::string> nomes;
    std::error_code ec;
    // The error_code overloads keep a missing or unreadable folder from throwing: the list comes
    // back empty, and an error halfway ends it with the names gathered so far.
    for (fs::directory_iterator it(pasta / pasta_jogos, ec), fim; !ec && it != fim; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const std::u8string u = it->path().filename().u8string();
        std::string nome(u.begin(), u.end());
        if (arquivo_jogo_valido(nome)) nomes.push_back(std::move(nome));
    }
    // Plain byte order, so upper-case names sort before lower-case ones.
    std::sort(nomes.begin(), nomes.end());
    return nomes;
}

std::size_t limpa_temporarios_jogo(const fs::path& pasta) {
    std::size_t removidos = 0;
    for (const fs::path& p : {pasta / pasta_jogos, pasta / "teams", pasta / "teams" / "selecoes", pasta})
        removidos += limpa_temporarios(p);
    return removidos;
}
