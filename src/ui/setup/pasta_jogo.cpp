/*
 * Prepares the per-user game folder and swaps the default database into it on request.
 * prepara_pasta_jogo first finishes a restoration left between its renames, then copies the base
 * only when the folder lacks teams/. restaura_base_padrao builds <pasta>.restaurando from the base
 * plus the player's entries, moves the old folder to <pasta>.anterior and renames the new one into
 * place. Both sibling names come from com_sufixo, so conclui_restauracao looks for the same
 * folders a cut-short restoration left. Filesystem operations here report errors through
 * std::error_code instead of exceptions.
 */
#include "setup/pasta_jogo.h"

#include <system_error>

namespace fs = std::filesystem;

namespace {

// Normalising first and dropping a trailing separator keeps the suffix on the folder name: "jogo/"
// has an empty filename, so p becomes "jogo" and the result is "jogo.restaurando", not
// "jogo/.restaurando".
fs::path com_sufixo(const fs::path& pasta, const char* sufixo) {
    fs::path p = pasta.lexically_normal();
    if (!p.has_filename()) p = p.parent_path();
    p += sufixo;
    return p;
}

// Goes through the generic UTF-8 form so messages use forward slashes and keep non-ASCII folder
// names as UTF-8 bytes, which the Qt side reads back with fromStdString.
std::string texto(const fs::path& p) {
    const std::u8string u = p.generic_u8string();
    return {u.begin(), u.end()};
}

// A restoration stopped between its renames left the new folder complete and the old one put aside:
// the swap is finished.
void conclui_restauracao(const fs::path& pasta) {
    std::error_code ec;
    const fs::path nova = pasta_restaurando(pasta);
    // Acts only on the exact leftover of an interrupted swap: the game folder gone, the old one
    // set aside, and a new one holding teams/. Any other combination is left alone.
    if (fs::exists(pasta, ec) || !fs::exists(pasta_anterior(pasta), ec) || !tem_base_times(nova)) return;
    // A failed rename is ignored; prepara_pasta_jogo then finds no teams/ in the folder and copies
    // the base afresh.
    fs::rename(nova, pasta, ec);
}

} // namespace

fs::path pasta_restaurando(const fs::path& pasta) {
    return com_sufixo(pasta, ".restaurando");
}

fs::path pasta_anterior(const fs::path& pasta) {
    return com_sufixo(pasta, ".anterior");
}

bool tem_base_times(const fs::path& pasta) {
    std::error_code erro;
    // A teams entry that is a plain file, a missing folder or an error all count as no database.
    return fs::is_directory(pasta / "teams", erro);
}

preparo_pasta prepara_pasta_jogo(const fs::path& pasta, const fs::path& base) {
    // Must run before the teams/ check, or an interrupted restoration would look like an empty
    // folder and be refilled from the base while the restored copy sat unused.
    conclui_restauracao(pasta);
    if (tem_base_times(pasta)) return {estado_pasta::pronta, {}};
    if (!tem_base_times(base)) return {estado_pasta::sem_base, {}};
    std::error_code erro;
    fs::create_directories(pasta, erro);
    // The copy is tried only when the folder could be made; skip_existing means a file already in
    // the folder wins over the base's file of the same name.
    if (!erro) fs::copy(base, pasta, fs::copy_options::recursive | fs::copy_options::skip_existing, erro);
    if (erro) return {estado_pasta::erro_copia, erro.message()};
    return {estado_pasta::copiada, {}};
}

restauracao_base restaura_base_padrao(const fs::path& pasta, const fs::path& base) {
    restauracao_base r;
    std::error_code ec;
    if (!tem_base_times(base)) {
        r.erro = "A base padrão que acompanha o jogo não foi encontrada em " + texto(base) + ".";
        return r;
    }
    // Copying the base into itself and then renaming it aside would take the default database
    // away, so a game folder that is the base is refused; the comparison is made only when the
    // folder exists.
    if (fs::exists(pasta, ec) && fs::equivalent(pasta, base, ec)) {
        r.erro = "A pasta do jogo é a própria base padrão (" + texto(base) + ").";
        return r;
    }
    const fs::path nova = pasta_restaurando(pasta);
    const fs::path anterior = pasta_anterior(pasta);
    // Every failure path removes the half-built new folder and returns r with feita still false
    // and anterior empty.
    auto falha = [&](const std::string& o_que, const std::error_code& e) {
        std::error_code ignorado;
        fs::remove_all(nova, ignorado);
        r.erro = o_que + ": " + e.message() + ".";
        return r;
    };

    // What is left of an earlier attempt goes first.
    fs::remove_all(nova, ec);
    if (ec) return falha("Não foi possível apagar " + texto(nova), ec);
    fs::copy(base, nova, fs::copy_options::recursive, ec);
    if (ec) return falha("Não foi possível copiar a base padrão para " + texto(nova), ec);
    const bool existia = fs::is_directory(pasta, ec);
    if (existia) {
        // The loop stops at the first read error; that error is reported after the loop by the
        // check on ec.
        for (fs::directory_iterator it(pasta, ec), fim; !ec && it != fim; it.increment(ec)) {
            const fs::path nome = it->path().filename();
            const fs::path destino = nova / nome;
            std::error_code ec_existe;
            // The saved games and the options are the player's even where the default database ships a
            // folder or file of the same name; the rest of the default database replaces the old one.
            const bool do_jogador = nome == "sav" || nome == "quintavo.ini";
            // For any other entry the base's copy wins. Example: an old folder with teams/, sav/
            // and notas.txt gives a new folder with the base's teams/, the old sav/ and notas.txt;
            // the old teams/ survives only in <pasta>.anterior.
            if (!do_jogador && fs::exists(destino, ec_existe)) continue;
            fs::copy(it->path(), destino,
                     fs::copy_options::recursive |
                         (do_jogador ? fs::copy_options::overwrite_existing : fs::copy_options::none),
                     ec);
            if (ec) return falha("Não foi possível guardar " + texto(it->path()), ec);
        }
        if (ec) return falha("Não foi possível ler a pasta do jogo " + texto(pasta), ec);
        // An older set-aside folder is dropped so the rename to <pasta>.anterior has a free name.
        fs::remove_all(anterior, ec);
        if (ec) return falha("Não foi possível apagar " + texto(anterior), ec);
        fs::rename(pasta, anterior, ec);
        if (ec) return falha("Não foi possível pôr de lado a pasta do jogo " + texto(pasta), ec);
    } else {
        // A missing folder's parent is made so the final rename has somewhere to land; its error
        // is cleared because the rename below reports the failure that matters.
        fs::create_directories(pasta.parent_path(), ec);
        ec.clear();
    }
    fs::rename(nova, pasta, ec);
    if (ec) {
        std::error_code ignorado;
        // Puts the old folder back so a failed swap still leaves the game folder as it was; the
        // error from this undo is not checked.
        if (existia) fs::rename(anterior, pasta, ignorado);
        return falha("Não foi possível pôr a base padrão no lugar da pasta do jogo " + texto(pasta), ec);
    }
    r.feita = true;
    // anterior is set only when an old folder was moved aside; restaura_base mentions it to the
    // player only then.
    if (existia) r.anterior = anterior;
    return r;
}
