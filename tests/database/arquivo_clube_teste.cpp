// Club files: reading broken files, byte-exact round trips, the slot queries and the editor's save rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "ajuda_base.h"
#include "database/arquivo_binario.h"
#include "database/arquivo_clube.h"
#include "database/carrega_elenco.h"
#include "world/mundo.h"

namespace {

// Field boundaries of the file: every offset where one field ends and the next begins.
std::vector<std::size_t> fronteiras_clube() {
    std::vector<std::size_t> f = {0, 1, 4};
    // Offsets 0 and 1 cut inside the first four-byte marker. Each header offset o is shifted by 4
    // because the header follows that marker, and 204 and 208 bracket the second marker.
    for (std::size_t o :
         {0, 1, 2, 3, 4, 30, 56, 87, 113, 139, 165, 168, 172, 176, 177, 180, 184, 188, 192, 196})
        f.push_back(4 + o);
    f.push_back(204);
    f.push_back(208);
    // Steps of 36 through the squad's name entries, then steps of 40 through the columns that
    // follow them.
    for (std::size_t o = 0; o < 1440; o += 36)
        f.push_back(208 + o);
    for (std::size_t coluna = 1440; coluna <= 1800; coluna += 40)
        f.push_back(208 + coluna);
    f.push_back(2007);
    return f;
}

arquivo_clube_ clube_completo() {
    // Two goalkeepers, sixteen outfield professionals and five juniors, so professional, junior
    // and free slots all appear in the bytes.
    arquivo_clube_ a = clube_exemplo("Vila Serena", 2, 16, 5);
    // Bytes after a text and in the padding must survive a round trip.
    a.cabecalho.nome.bytes[20] = 'x';
    a.cabecalho.reservado_165[1] = 0x5A;
    a.cabecalho.reservado_177[2] = 0xA5;
    a.cabecalho.ranking = 123456;
    a.elenco.nome[30].bytes[34] = 'z';
    return a;
}

} // namespace

TEST(ArquivoClube, LeituraDeArquivosQuebrados) {
    pasta_temporaria pasta;
    const auto original = bytes_arquivo_clube(clube_completo());
    // Random bytes of exactly the file size, with no meaningful markers.
    const auto lixo = bytes_aleatorios(tamanho_arquivo_clube, 1234);

    struct caso {
        std::string nome;
        std::vector<std::byte> conteudo;
    };
    std::vector<caso> casos;
    // A cut at every field boundary checks that a file ending between any two fields still reads.
    for (std::size_t corte : fronteiras_clube())
        casos.push_back(
            {"cortado em " + std::to_string(corte),
             std::vector<std::byte>(original.begin(), original.begin() + static_cast<long>(corte))});
    {
        std::vector<std::byte> longo(original.begin(), original.end());
        // Bytes past the record must be ignored.
        longo.resize(5000, std::byte{0x77});
        casos.push_back({"longo demais", longo});
    }
    casos.push_back({"lixo", lixo});
    {
        auto lixo_longo = bytes_aleatorios(100000, 99);
        casos.push_back({"lixo longo", lixo_longo});
    }

    for (const caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Every case rewrites the same path; grava_bruto truncates, so nothing of the previous
        // case remains.
        const auto caminho = pasta / "teams/teste.t15";
        grava_bruto(caminho, c.conteudo);

        // The unread part of the record is zero; the read part holds the file's bytes.
        std::vector<std::byte> esperado(tamanho_arquivo_clube, std::byte{0});
        // For example, a file cut at 208 leaves bytes 208 onward of the expected record zero.
        std::copy_n(c.conteudo.begin(), std::min(c.conteudo.size(), tamanho_arquivo_clube), esperado.begin());

        arquivo_clube_ lido;
        std::string erro;
        // Short, overlong and garbage files must all be read successfully; only the resulting
        // bytes differ.
        ASSERT_TRUE(le_arquivo_clube(caminho, lido, &erro)) << erro;
        EXPECT_EQ(bytes_de(lido), esperado);

        cabecalho_clube_ cabecalho;
        ASSERT_TRUE(le_cabecalho_clube(caminho, cabecalho, &erro)) << erro;
        // The header alone is file bytes 4 to 203, between the two markers.
        EXPECT_EQ(bytes_de(cabecalho), std::vector<std::byte>(esperado.begin() + 4, esperado.begin() + 204));

        // Whatever was read, the queries stay inside the record.
        for (int k = 0; k <= slots_clube + 1; ++k)
            (void)slot_ocupado(lido.elenco, k);
        (void)conta_elenco(lido.elenco, -5, 99);
        (void)primeiro_slot_livre(lido.elenco, -5, 99);
        for (const auto& nome : lido.elenco.nome)
            EXPECT_LE(nome.utf8().size(), 35u * 3);
        // The club name must stay within 25 CP-1252 bytes whatever the file held.
        EXPECT_LE(lido.cabecalho.nome.cp1252().size(), 25u);
    }
}

TEST(ArquivoClube, ArquivoAusenteOuPastaDaoMensagem) {
    pasta_temporaria pasta;
    arquivo_clube_ a;
    std::string erro;
    // A missing file must fail with the open message; a folder path must fail with some message.
    EXPECT_FALSE(le_arquivo_clube(pasta / "teams/nao_existe.t15", a, &erro));
    EXPECT_NE(erro.find("Não foi possível abrir"), std::string::npos);
    erro.clear();
    EXPECT_FALSE(le_arquivo_clube(pasta / "teams", a, &erro));
    EXPECT_FALSE(erro.empty());
    cabecalho_clube_ h;
    // Without an error pointer the header reader must still just return false.
    EXPECT_FALSE(le_cabecalho_clube(pasta / "teams/nao_existe.t15", h));
}

TEST(ArquivoClube, IdaEVoltaByteAByte) {
    pasta_temporaria pasta;
    // A file of arbitrary bytes (with the two markers 1, as every writer writes them) comes back unchanged.
    auto bytes = bytes_aleatorios(tamanho_arquivo_clube, 7);
    const std::int32_t um = 1;
    // Offsets 0 and 204 are the two markers; any value other than 1 there would not come back.
    std::memcpy(bytes.data(), &um, 4);
    std::memcpy(bytes.data() + 204, &um, 4);
    const auto origem = pasta / "teams/origem.t15";
    const auto copia = pasta / "teams/copia.t15";
    grava_bruto(origem, bytes);

    arquivo_clube_ lido;
    ASSERT_TRUE(le_arquivo_clube(origem, lido));
    std::string erro;
    ASSERT_TRUE(grava_arquivo_clube(copia, lido, &erro)) << erro;
    EXPECT_EQ(le_bruto(copia), bytes);
    // After succeeding, the writer must leave no hidden temporary file beside the target.
    EXPECT_FALSE(std::filesystem::exists(pasta / "teams/.copia.t15.tmp"));

    // A record built in memory: write, read, write again gives the same bytes.
    const arquivo_clube_ construido = clube_completo();
    ASSERT_TRUE(grava_arquivo_clube(copia, construido));
    const auto primeira = le_bruto(copia);
    ASSERT_EQ(primeira.size(), tamanho_arquivo_clube);
    ASSERT_TRUE(le_arquivo_clube(copia, lido));
    // Reading and rewriting must reproduce the first write exactly, so reading loses nothing the
    // writer emitted.
    ASSERT_TRUE(grava_arquivo_clube(copia, lido));
    EXPECT_EQ(le_bruto(copia), primeira);
    EXPECT_EQ(lido.cabecalho.nome.utf8(), "Vila Serena");
    // The accented name must come back as the same UTF-8 after passing through the file's CP-1252
    // text.
    EXPECT_EQ(lido.cabecalho.estadio.utf8(), "Estádio Vila Serena");
}

TEST(ArquivoClube, MarcadoresSaoGravadosComoUm) {
    arquivo_clube_ a = clube_completo();
    // Marker values in memory are ignored: 99 and -4 are still written as 1.
    a.marca_cabecalho = 99;
    a.marca_elenco = -4;
    const auto b = bytes_arquivo_clube(a);
    std::int32_t m1 = 0, m2 = 0;
    std::memcpy(&m1, b.data(), 4);
    std::memcpy(&m2, b.data() + 204, 4);
    EXPECT_EQ(m1, 1);
    EXPECT_EQ(m2, 1);
}

TEST(ArquivoClube, MarcadorDeVagaLivre) {
    texto_curto<35> nome;
    marca_slot_livre(nome);
    EXPECT_EQ(nome.tamanho, 5);
    EXPECT_EQ(nome.cp1252(), std::string_view("nome\xF8", 5));
    EXPECT_TRUE(eh_slot_livre(nome));
    EXPECT_FALSE(eh_slot_ocupado(nome));
    // An empty name is neither free nor occupied, so a slot name has three states.
    nome.define("");
    EXPECT_FALSE(eh_slot_livre(nome));
    EXPECT_FALSE(eh_slot_ocupado(nome));
    nome.define("nome");
    EXPECT_TRUE(eh_slot_ocupado(nome));
    nome.define("nomeø"); // the marker typed as text is the marker
    EXPECT_TRUE(eh_slot_livre(nome));
}

TEST(ArquivoClube, NovoClubeTemTodasAsVagasLivres) {
    const arquivo_clube_ a = novo_arquivo_clube();
    EXPECT_EQ(a.cabecalho.versao, 15);
    EXPECT_EQ(a.marca_cabecalho, 1);
    for (int k = 1; k <= slots_clube; ++k)
        EXPECT_TRUE(eh_slot_livre(a.elenco.nome[k - 1]));
    // The professional range starts at slot 1 and the junior range at slot 26.
    EXPECT_EQ(primeiro_slot_livre(a.elenco, primeiro_profissional, ultimo_profissional), 1);
    EXPECT_EQ(primeiro_slot_livre(a.elenco, primeiro_junior, ultimo_junior), 26);
    // Index 39 is the last slot's column, still zero in a new club.
    EXPECT_EQ(a.elenco.talento[39], 0);
}

TEST(ArquivoClube, ElencoCompletoContaSoProfissionais) {
    // One goalkeeper and ten outfield professionals: not complete, whatever the juniors.
    arquivo_clube_ a = clube_exemplo("Pouco", 1, 10, 15);
    // Recomputes the completeness flag, here with no existing ids.
    prepara_gravacao_clube(a, {});
    EXPECT_EQ(a.cabecalho.elenco_completo, 0);
    EXPECT_FALSE(cabecalho_jogavel(a.cabecalho));

    // The eleventh outfield player goes into the first free professional slot and completes the squad.
    const int livre = primeiro_slot_livre(a.elenco, primeiro_profissional, ultimo_profissional);
    // One goalkeeper and ten outfield players fill slots 1 to 11, so slot 12 is the first free
    // professional slot.
    ASSERT_EQ(livre, 12);
    a.elenco.nome[livre - 1].define("Reforço");
    a.elenco.posicao[livre - 1] = 3;
    prepara_gravacao_clube(a, {});
    EXPECT_EQ(a.cabecalho.elenco_completo, 1);
    EXPECT_TRUE(cabecalho_jogavel(a.cabecalho));

    // No goalkeeper: never complete.
    arquivo_clube_ b = clube_exemplo("SemGoleiro", 0, 20);
    // Twenty outfield players with no goalkeeper still leave the flag at 0.
    prepara_gravacao_clube(b, {});
    EXPECT_EQ(b.cabecalho.elenco_completo, 0);
}

TEST(ArquivoClube, JogadorExcluidoDeixaAsColunas) {
    arquivo_clube_ a = clube_exemplo("Exclui", 1, 12);
    const std::uint8_t idade = a.elenco.idade[4];
    // Freeing slot 5 (index 4) changes only its name; every other column keeps its value.
    marca_slot_livre(a.elenco.nome[4]);
    EXPECT_FALSE(slot_ocupado(a.elenco, 5));
    EXPECT_EQ(a.elenco.idade[4], idade);
    EXPECT_EQ(primeiro_slot_livre(a.elenco, 1, 25), 5);
    // Slots 2 to 13 held twelve outfield players; freeing slot 5 leaves 11.
    EXPECT_EQ(conta_elenco(a.elenco, 1, 25).linha, 11);
}

TEST(ArquivoClube, RegrasDaGravacao) {
    arquivo_clube_ a = clube_exemplo("Nivel", 1, 11);
    a.cabecalho.nivel = 30;
    a.cabecalho.versao = 14;
    a.cabecalho.id = 0;
    const std::array<std::int32_t, 3> ids = {5, 3, 10};
    // Level 30 is replaced by 12, the version becomes 15, and id 0 is replaced by a new id
    // computed from the given ids.
    prepara_gravacao_clube(a, ids);
    EXPECT_EQ(a.cabecalho.nivel, 12);
    EXPECT_EQ(a.cabecalho.versao, 15);
    EXPECT_EQ(a.cabecalho.id, 1011);

    arquivo_clube_ b = clube_exemplo("Mantem", 1, 11);
    b.cabecalho.nivel = 25;
    b.cabecalho.id = 42;
    // Level 25 and a nonzero id are kept unchanged by the same call.
    prepara_gravacao_clube(b, ids);
    EXPECT_EQ(b.cabecalho.nivel, 25);
    EXPECT_EQ(b.cabecalho.id, 42);
}

TEST(ArquivoClube, NovoId) {
    // No ids and only negative ids both start at 1000, and a maximal id yields INT32_MAX rather
    // than wrapping.
    EXPECT_EQ(novo_id_clube({}), 1000);
    const std::array<std::int32_t, 2> iguais = {5, 6};
    EXPECT_EQ(novo_id_clube(iguais), 1006); // m = 6 after the first; 6 is not below 6
    const std::array<std::int32_t, 2> negativos = {-7, -1};
    EXPECT_EQ(novo_id_clube(negativos), 1000);
    const std::array<std::int32_t, 1> enorme = {INT32_MAX};
    EXPECT_EQ(novo_id_clube(enorme), INT32_MAX);
}

TEST(ArquivoClube, SalvaNaPastaTeams) {
    pasta_temporaria pasta;
    arquivo_clube_ a = clube_exemplo("Gravado", 1, 11);
    // Cleared by hand to show that saving recomputes it.
    a.cabecalho.elenco_completo = 0;
    std::string erro;
    ASSERT_TRUE(salva_clube(pasta.caminho(), a, {}, &erro)) << erro;
    // The file name is the header's arquivo field plus .t15, under teams.
    const auto caminho = pasta / "teams/Gravado.t15";
    ASSERT_TRUE(std::filesystem::exists(caminho));
    arquivo_clube_ lido;
    ASSERT_TRUE(le_arquivo_clube(caminho, lido));
    EXPECT_EQ(lido.cabecalho.elenco_completo, 1);
    const auto gravados = bytes_arquivo_clube(a);
    // Equality shows salva_clube updates the caller's record, since a had the flag 0 before
    // saving.
    EXPECT_EQ(bytes_de(lido), std::vector<std::byte>(gravados.begin(), gravados.end()));
}

TEST(ArquivoClube, NomesDeArquivoPerigososSaoRecusados) {
    pasta_temporaria pasta;
    // Empty names, dot forms, either path separator, a drive colon and a control character are all
    // refused, and caminho_arquivo_clube returns an empty path for them.
    for (const char* nome : {"", ".", "..", "../fora", "a/b", "a\\b", "c:x", "tab\there"}) {
        SCOPED_TRACE(nome);
        arquivo_clube_ a = clube_exemplo("X", 1, 11);
        a.cabecalho.arquivo.define(nome);
        std::string erro;
        EXPECT_FALSE(salva_clube(pasta.caminho(), a, {}, &erro));
        EXPECT_FALSE(erro.empty());
        EXPECT_TRUE(caminho_arquivo_clube(pasta.caminho(), nome).empty());
    }
    // The ../fora case must not have created a file outside teams.
    EXPECT_FALSE(std::filesystem::exists(pasta / "fora.t15"));
    // Spaces and accented letters are allowed in file names.
    EXPECT_EQ(caminho_arquivo_clube(pasta.caminho(), "São Bento"), pasta / "teams" / "São Bento.t15");
}

TEST(ArquivoClube, GravacaoSemPastaFalhaSemEstragarNada) {
    pasta_temporaria pasta;
    std::string erro;
    // The parent folder is missing, and unlike grava_bruto the writer does not create it.
    EXPECT_FALSE(grava_arquivo_clube(pasta / "nao_existe/x.t15", novo_arquivo_clube(), &erro));
    EXPECT_FALSE(erro.empty());
}

TEST(ArquivoClube, CarregaElencoNoMundo) {
    Mundo m;
    m.rng.semeia(5);
    const arquivo_clube_ a = clube_exemplo("Elenco", 2, 12, 3);
    // 2 + 12 + 3 = 17 occupied slots are loaded for team 7.
    EXPECT_EQ(carrega_elenco(m, a.elenco, 7), 17);
    ASSERT_EQ(m.jogadores.size(), 17u);
    EXPECT_EQ(m.jogadores[0].nome.utf8(), "Jogador 1");
    EXPECT_EQ(m.jogadores[0].time, 7);
    // Players come in slot order, so index 14 follows the 14 professionals and holds slot 26, the
    // first junior.
    EXPECT_EQ(m.jogadores[14].junior, 1);
    EXPECT_EQ(m.jogadores[14].nome.utf8(), "Jogador 26");

    // A garbage squad loads as many players as it has occupied slots, and nothing crashes.
    const arquivo_clube_ lixo = arquivo_clube_de_bytes(bytes_aleatorios(tamanho_arquivo_clube, 31));
    int ocupados = 0;
    for (int k = 1; k <= slots_clube; ++k)
        ocupados += slot_ocupado(lixo.elenco, k) ? 1 : 0;
    Mundo outro;
    // Each occupied slot of random bytes becomes one player, with position kept within 0 to 4 and
    // the name within 20 CP-1252 bytes.
    EXPECT_EQ(carrega_elenco(outro, lixo.elenco, 0), ocupados);
    for (const jogador_& j : outro.jogadores) {
        EXPECT_GE(j.posicao, 0);
        EXPECT_LE(j.posicao, 4);
        EXPECT_LE(j.nome.cp1252().size(), 20u);
    }
    // Slots 0 and 41 are outside the slot range and yield an entry with an empty name.
    EXPECT_EQ(slot_do_elenco(a.elenco, 0).nome.size(), 0u);
    EXPECT_EQ(slot_do_elenco(a.elenco, 41).nome.size(), 0u);
}
