#include "database/varre_clubes.h"

#include <algorithm>
#include <system_error>

#include "database/exame_base.h"

namespace fs = std::filesystem;

namespace {

char minuscula(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool termina_com(std::string_view nome, std::string_view extensao) {
    if (nome.size() <= extensao.size()) return false;
    const std::string_view fim = nome.substr(nome.size() - extensao.size());
    return std::equal(fim.begin(), fim.end(), extensao.begin(), extensao.end(),
                      [](char a, char b) { return minuscula(a) == minuscula(b); });
}

// The file name with every ".t15" taken out, as the editor names its clubs.
std::string sem_extensao_clube(std::string nome) {
    const std::string_view ext = extensao_clube;
    for (std::size_t p = nome.find(ext); p != std::string::npos; p = nome.find(ext, p))
        nome.erase(p, ext.size());
    return nome;
}

} // namespace

std::string nome_arquivo(const fs::path& caminho) {
    const std::u8string u8 = caminho.filename().u8string();
    return std::string(u8.begin(), u8.end());
}

std::vector<fs::path> lista_arquivos(const fs::path& pasta, std::string_view extensao) {
    std::vector<std::pair<std::string, fs::path>> achados;
    std::error_code ec;
    fs::directory_iterator it(pasta, ec);
    if (ec) return {};
    for (const fs::directory_iterator fim; it != fim; it.increment(ec)) {
        if (ec) break;
        std::error_code ec_tipo;
        if (!it->is_regular_file(ec_tipo)) continue;
        std::string nome = nome_arquivo(it->path());
        if (termina_com(nome, extensao)) achados.emplace_back(std::move(nome), it->path());
    }
    std::sort(achados.begin(), achados.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<fs::path> caminhos;
    caminhos.reserve(achados.size());
    for (auto& [nome, caminho] : achados)
        caminhos.push_back(std::move(caminho));
    return caminhos;
}

void conta_jogaveis(lista_clubes_& lista) {
    lista.jogaveis_por_pais.fill(0);
    lista.jogaveis_por_estado.fill(0);
    for (const clube_varrido_& c : lista.clubes) {
        const cabecalho_clube_& h = c.cabecalho;
        if (!cabecalho_jogavel(h) || h.pais >= paises_reais) continue;
        ++lista.jogaveis_por_pais[h.pais];
        if (h.pais == pais_brasil && h.estado < num_estados) ++lista.jogaveis_por_estado[h.estado];
    }
}

lista_clubes_ varre_clubes(const fs::path& pasta) {
    lista_clubes_ lista;
    for (const fs::path& caminho : lista_arquivos(pasta / "teams", extensao_clube)) {
        const exame_clube_ e = examina_arquivo_clube(caminho);
        const std::string nome = nome_arquivo(caminho);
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
    for (const fs::path& caminho : lista_arquivos(pasta / "teams" / "selecoes", extensao_selecao)) {
        const exame_selecao_ e = examina_arquivo_selecao(caminho);
        if (!e.defeito.empty())
            lista.deixados.push_back({"teams/selecoes/" + nome_arquivo(caminho), e.defeito});
    }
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
            nome_arquivo_lido(a.cabecalho, sem_extensao_clube(nome_arquivo(caminho)));
            base.clubes.push_back(a);
        }
        ++lidos;
        if (progresso) progresso(lidos);
    }
    for (const fs::path& caminho : lista_arquivos(pasta / "teams" / "selecoes", extensao_selecao)) {
        registro_selecao_ r;
        if (!le_arquivo_selecao(caminho, r)) continue;
        // The table is indexed by the country id the record carries.
        if (r.pais < 0 || r.pais >= paises_reais) continue;
        base.selecoes[static_cast<std::size_t>(r.pais)] = r;
        base.tem_selecao[static_cast<std::size_t>(r.pais)] = true;
    }
    return base;
}
