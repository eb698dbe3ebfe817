/*
 * Lists a folder's files of one extension in byte order of their names, keeping apart the entries
 * so named that are not regular files, each with a description for the player. varre_clubes builds
 * the new-game list on lista_pasta: it judges each club file with examina_arquivo_clube, records
 * damaged files and odd entries of both folders, and finishes with conta_jogaveis. carrega_base
 * and conta_arquivos_clube both go through lista_arquivos, so the editor's progress maximum and
 * its number of progress calls come from the same listing.
 */
#include "database/varre_clubes.h"

#include <algorithm>
#include <system_error>

#include "database/exame_base.h"

namespace fs = std::filesystem;

namespace {

// Only ASCII letters are folded; the bytes of a multi-byte UTF-8 character pass through unchanged.
char minuscula(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool termina_com(std::string_view nome, std::string_view extensao) {
    // The name must be longer than the extension, so an entry whose whole name is ".t15" is not
    // matched.
    if (nome.size() <= extensao.size()) return false;
    const std::string_view fim = nome.substr(nome.size() - extensao.size());
    return std::equal(fim.begin(), fim.end(), extensao.begin(), extensao.end(),
                      [](char a, char b) { return minuscula(a) == minuscula(b); });
}

// The file name with every ".t15" taken out, as the editor names its clubs.
std::string sem_extensao_clube(std::string nome) {
    const std::string_view ext = extensao_clube;
    // After an erase the search restarts at the same position, so "a.t15.t15" becomes "a"; this
    // search is case-sensitive, so a listed "A.T15" keeps its ending.
    for (std::size_t p = nome.find(ext); p != std::string::npos; p = nome.find(ext, p))
        nome.erase(p, ext.size());
    return nome;
}

} // namespace

std::string nome_arquivo(const fs::path& caminho) {
    // The UTF-8 bytes are copied into the std::string as they are, with no conversion.
    const std::u8string u8 = caminho.filename().u8string();
    return std::string(u8.begin(), u8.end());
}

namespace {

// What an entry that is not a regular file is, for the player.
std::string o_que_e(const fs::directory_entry& entrada) {
    std::error_code ec;
    // symlink_status judges the link itself, so a link is recognised before anything it points to.
    const fs::file_status proprio = entrada.symlink_status(ec);
    if (fs::is_symlink(proprio)) {
        const fs::file_status alvo = fs::status(entrada.path(), ec);
        if (ec == std::errc::too_many_symbolic_link_levels) return "é um atalho que volta para si mesmo";
        if (ec || !fs::exists(alvo)) return "é um atalho para um arquivo que não existe";
        if (fs::is_directory(alvo)) return "é um atalho para uma pasta";
        return "é um atalho para algo que não é um arquivo comum";
    }
    if (fs::is_directory(proprio)) return "é uma pasta, não um arquivo";
    return "não é um arquivo comum (é um dispositivo ou um canal)";
}

} // namespace

listagem_pasta_ lista_pasta(const fs::path& pasta, std::string_view extensao) {
    listagem_pasta_ r;
    std::vector<std::pair<std::string, fs::path>> achados;
    std::vector<std::pair<std::string, std::pair<fs::path, std::string>>> estranhos;
    // The error_code overloads do not throw: a missing or unreadable folder returns at once with
    // empty lists and erro set.
    fs::directory_iterator it(pasta, r.erro);
    if (r.erro) return r;
    for (const fs::directory_iterator fim; it != fim; it.increment(r.erro)) {
        // An error while advancing ends the listing; what was gathered is still sorted and
        // returned, but erro stays set.
        if (r.erro) break;
        std::string nome = nome_arquivo(it->path());
        // The extension is tested before the type, so only entries named like database files are
        // reported as odd.
        if (!termina_com(nome, extensao)) continue;
        std::error_code ec_tipo;
        // is_regular_file follows links, so a link to a regular file counts as a file; an error
        // reading the type makes the entry odd.
        if (it->is_regular_file(ec_tipo))
            achados.emplace_back(std::move(nome), it->path());
        else
            estranhos.emplace_back(std::move(nome), std::make_pair(it->path(), o_que_e(*it)));
    }
    // Sorting by the UTF-8 name strings rather than by paths gives the same order on every
    // platform; std::string compares its chars as unsigned bytes.
    const auto por_nome = [](const auto& a, const auto& b) { return a.first < b.first; };
    std::sort(achados.begin(), achados.end(), por_nome);
    std::sort(estranhos.begin(), estranhos.end(), por_nome);
    r.arquivos.reserve(achados.size());
    for (auto& [nome, caminho] : achados)
        r.arquivos.push_back(std::move(caminho));
    for (auto& [nome, entrada] : estranhos)
        r.estranhos.push_back(std::move(entrada));
    return r;
}

std::vector<fs::path> lista_arquivos(const fs::path& pasta, std::string_view extensao) {
    listagem_pasta_ r = lista_pasta(pasta, extensao);
    // Any listing error, even one after some entries were read, gives an empty list.
    if (r.erro) return {};
    return std::move(r.arquivos);
}

void conta_jogaveis(lista_clubes_& lista) {
    // Counts restart from zero, so calling this again after headers change does not count twice.
    lista.jogaveis_por_pais.fill(0);
    lista.jogaveis_por_estado.fill(0);
    for (const clube_varrido_& c : lista.clubes) {
        const cabecalho_clube_& h = c.cabecalho;
        if (!cabecalho_jogavel(h) || h.pais >= paises_reais) continue;
        ++lista.jogaveis_por_pais[h.pais];
        // States are counted for pais_brasil clubs only; a state id at or above num_estados is
        // skipped.
        if (h.pais == pais_brasil && h.estado < num_estados) ++lista.jogaveis_por_estado[h.estado];
    }
}

namespace {

estado_pasta_base estado_da_listagem(const listagem_pasta_& l, const fs::path& pasta) {
    // Odd entries count as content: a folder holding only a folder named like a club file is ok,
    // not vazia.
    if (!l.erro) return l.arquivos.empty() && l.estranhos.empty() ? estado_pasta_base::vazia : estado_pasta_base::ok;
    std::error_code ec;
    // A dangling link named "teams" exists by symlink_status, so it gives ilegivel rather than
    // ausente.
    return fs::exists(fs::symlink_status(pasta, ec)) ? estado_pasta_base::ilegivel : estado_pasta_base::ausente;
}

} // namespace

lista_clubes_ varre_clubes(const fs::path& pasta) {
    lista_clubes_ lista;
    const fs::path pasta_times = pasta / "teams";
    const listagem_pasta_ times = lista_pasta(pasta_times, extensao_clube);
    lista.pasta_times = estado_da_listagem(times, pasta_times);
    lista.erro_pasta_times = times.erro;
    for (const fs::path& caminho : times.arquivos) {
        const exame_clube_ e = examina_arquivo_clube(caminho);
        const std::string nome = nome_arquivo(caminho);
        // The defect is reported whether or not the file stays in the list; the test below decides
        // that separately.
        if (!e.defeito.empty()) lista.deixados.push_back({"teams/" + nome, e.defeito});
        // A header that promises a playable club the file does not hold cannot stand for it in the list.
        if (!e.aberto || e.tamanho != tamanho_arquivo_clube ||
            cabecalho_jogavel(e.arquivo.cabecalho) != e.jogavel)
            continue;
        clube_varrido_ c;
        c.cabecalho = e.arquivo.cabecalho;
        c.arquivo = nome;
        nome_arquivo_lido(c.cabecalho, c.arquivo);
        lista.clubes.push_back(std::move(c));
    }
    for (const auto& [caminho, o_que] : times.estranhos)
        lista.deixados.push_back({"teams/" + nome_arquivo(caminho), o_que});
    // A damaged "teams" has no national-team folder worth reporting apart.
    if (times.erro) {
        // Counts are still taken over the clubs listed before the error; pasta_selecoes keeps its
        // default ok.
        conta_jogaveis(lista);
        return lista;
    }
    const fs::path pasta_selecoes = pasta_times / "selecoes";
    const listagem_pasta_ selecoes = lista_pasta(pasta_selecoes, extensao_selecao);
    lista.pasta_selecoes = estado_da_listagem(selecoes, pasta_selecoes);
    for (const fs::path& caminho : selecoes.arquivos) {
        const exame_selecao_ e = examina_arquivo_selecao(caminho);
        // National-team files only add reports here, never clubs.
        if (!e.defeito.empty())
            lista.deixados.push_back({"teams/selecoes/" + nome_arquivo(caminho), e.defeito});
    }
    for (const auto& [caminho, o_que] : selecoes.estranhos)
        lista.deixados.push_back({"teams/selecoes/" + nome_arquivo(caminho), o_que});
    conta_jogaveis(lista);
    return lista;
}

int conta_arquivos_clube(const fs::path& pasta) {
    return static_cast<int>(lista_arquivos(pasta / "teams", extensao_clube).size());
}

base_editor_ carrega_base(const fs::path& pasta, const std::function<void(int lidos)>& progresso) {
    base_editor_ base;
    int lidos = 0;
    for (const fs::path& caminho : lista_arquivos(pasta / "teams", extensao_clube)) {
        arquivo_clube_ a;
        if (le_arquivo_clube(caminho, a)) {
            // The editor's name field gets the file name with every ".t15" removed, unlike the
            // scan's.
            nome_arquivo_lido(a.cabecalho, sem_extensao_clube(nome_arquivo(caminho)));
            base.clubes.push_back(a);
        }
        // Counted even when the read fails, so lidos ends at the listed count.
        ++lidos;
        if (progresso) progresso(lidos);
    }
    for (const fs::path& caminho : lista_arquivos(pasta / "teams" / "selecoes", extensao_selecao)) {
        registro_selecao_ r;
        if (!le_arquivo_selecao(caminho, r)) continue;
        // The table is indexed by the country id the record carries.
        if (r.pais < 0 || r.pais >= paises_reais) continue;
        // Files come in name order, so for one country the last file by name wins.
        base.selecoes[static_cast<std::size_t>(r.pais)] = r;
        base.tem_selecao[static_cast<std::size_t>(r.pais)] = true;
    }
    return base;
}
