// Saved games: the round trip keeps every byte and the digest, a loaded game plays on exactly as the saved
// one, a broken file changes nothing, a failing writer keeps the previous save, and the names and the
// listing of the save folder.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "../setup/ajuda_novo_jogo.h"
#include "database/varre_clubes.h"
#include "match/decisoes.h"
#include "persistence/blocos_jogo.h"
#include "persistence/jogo_salvo.h"
#include "persistence/lista_jogos.h"
#include "persistence/opcoes.h"
#include "season/amistosos.h"
#include "season/fim_temporada.h"
#include "season/tipos_competicao.h"
#include "sim/resumo_mundo.h"
#include "sim/simulacao.h"
#include "world/mundo.h"
#include "world/verifica_mundo.h"

namespace fs = std::filesystem;

namespace {

// Reads the whole file as raw bytes; a file that cannot be opened yields an empty vector, and the
// copy is skipped when empty because data() of an empty vector may be null.
std::vector<std::byte> le_tudo(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::vector<char> c((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    std::vector<std::byte> b(c.size());
    if (!c.empty()) std::memcpy(b.data(), c.data(), c.size());
    return b;
}

// Overwrites four bytes at `pos` with `v` in the machine's own byte order; the caller must keep
// `pos + 4` within the buffer.
void poe_i32(std::vector<std::byte>& b, std::size_t pos, std::int32_t v) {
    std::memcpy(b.data() + pos, &v, sizeof v);
}

// Where each block after the game-state block starts in the file of `m`, and the record size and count
// of the lists (fixed blocks: count -1), the end of block 41 last.
struct limite_bloco_ {
    // Block number as passed to the walker.
    std::int32_t numero;
    // Byte offset of the block's 4-byte count, so `inicio + 4` is where its first record starts.
    std::size_t inicio;
    std::size_t tamanho;
    // Record count of a list block, or -1 for a fixed block; the broken-file cases use it to
    // decide which corruptions apply.
    std::int64_t registros;
    // Cleared by lista_vazia, for a block that is always written with no records.
    bool mantida = true; // a list the world keeps
};

// Walker handed to percorre_blocos. It mirrors the writer's layout by advancing `pos` by a 4-byte
// count plus count times record size for each block. For example, a list of 3 records of 48 bytes
// at offset 1000 moves `pos` to 1000 + 4 + 144 = 1148.
class mede_blocos_ {
  public:
    std::vector<limite_bloco_> blocos;
    // Lists start after a 4-byte lead and the raw game-state block; once the walk ends, `pos` is
    // where the generator's state begins.
    std::size_t pos = 4 + sizeof(estado_jogo_);

    // A list the world keeps: the record size comes from the element type and the count from the
    // vector's current size.
    template <class T> void lista(std::int32_t n, const std::vector<T>& v) { anota(n, sizeof(T), v.size()); }
    // A list the world never keeps: the layout has its record size but it is always empty, which
    // the broken-file test exploits by writing a count of 1 there.
    void lista_vazia(std::int32_t n, std::size_t tamanho) {
        anota(n, tamanho, 0);
        blocos.back().mantida = false;
    }
    // The unnamed int32 argument is not needed for measuring; only the count and the record type
    // move `pos`.
    template <class T> void fixo(std::int32_t n, std::int32_t, const T*, std::size_t quantos) {
        blocos.push_back({n, pos, sizeof(T), -1});
        pos += 4 + quantos * sizeof(T);
    }
    void fixo_vazio(std::int32_t n, std::int32_t, std::size_t quantos, std::size_t tamanho) {
        blocos.push_back({n, pos, tamanho, -1});
        pos += 4 + quantos * tamanho;
    }

  private:
    void anota(std::int32_t n, std::size_t tamanho, std::size_t quantos) {
        blocos.push_back({n, pos, tamanho, static_cast<std::int64_t>(quantos)});
        pos += 4 + quantos * tamanho;
    }
};

// The world files and the club scan are built once per suite and shared by every test; each test
// builds its own game from them.
class JogoSalvo : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        pasta_ = std::make_unique<pasta_temporaria>();
        grava_brasil(pasta_->caminho(), 42);
        grava_nomes_teste(pasta_->caminho());
        // The club list scanned from the folder feeds every novo_jogo_simulado call below.
        lista_ = std::make_unique<lista_clubes_>(varre_clubes(pasta_->caminho()));
    }
    static void TearDownTestSuite() {
        // Reset in reverse order of creation, so the club list is gone before its folder is
        // removed.
        lista_.reset();
        pasta_.reset();
    }

    static const fs::path& pasta() { return pasta_->caminho(); }

    // A new game of the small world, played until at least `dias` days are behind it and the next day
    // waits for a coach's turn (where the game lets a player save).
    static Mundo jogo(std::int64_t dias, andamento_simulacao_& a) {
        config_novo_jogo_ cfg = config_brasil(pasta(), {});
        cfg.modo_divisoes = 4;
        cfg.num_humanos = 1;
        Mundo m;
        std::string erro;
        EXPECT_TRUE(novo_jogo_simulado(cfg, *lista_, 17, m, erro)) << erro;
        // Stops only once at least `dias` days are played and the next day is not yet prepared, or
        // the season has ended; with `dias` 0 this stops at the first unprepared day.
        while (!a.fim_temporada && (a.dias < dias || a.dia_preparado))
            joga_dias(m, a, 1);
        return m;
    }

    static std::unique_ptr<pasta_temporaria> pasta_;
    static std::unique_ptr<lista_clubes_> lista_;
};

std::unique_ptr<pasta_temporaria> JogoSalvo::pasta_;
std::unique_ptr<lista_clubes_> JogoSalvo::lista_;

TEST_F(JogoSalvo, IdaEVoltaGuardaOsBytesEOResumo) {
    andamento_simulacao_ a;
    const Mundo m = jogo(10, a);
    // Reference serialisation; every later comparison is against these bytes.
    const std::vector<std::byte> bytes = bytes_jogo(m);

    // The blocks in order with the record sizes of the file format, nothing after the generator's state.
    mede_blocos_ medida;
    percorre_blocos(m, medida);
    // Record sizes of the file format, one per block in walk order; a change to any saved struct
    // changes a size here.
    const std::size_t tamanhos[] = {304, 760, 48, 128, 16, 56, 24, 48,  48, 1384, 600, 8,   48,
                                    24,  660, 72, 24,  20, 28, 28, 20,  32, 12,   40,  24,  28,
                                    32,  32,  32, 16,  16, 12, 32, 120, 8,  100,  24,  104, 156};
    ASSERT_EQ(medida.blocos.size(), std::size(tamanhos));
    for (std::size_t i = 0; i < medida.blocos.size(); ++i) {
        // Blocks must come numbered consecutively from primeiro_bloco_listas, with no gap or
        // reordering.
        EXPECT_EQ(medida.blocos[i].numero, static_cast<std::int32_t>(i) + primeiro_bloco_listas);
        EXPECT_EQ(medida.blocos[i].tamanho, tamanhos[i]) << "bloco " << medida.blocos[i].numero;
    }
    // After the last block come a 4-byte value and five 8-byte words of the generator's state, and
    // nothing else.
    EXPECT_EQ(bytes.size(), medida.pos + 4 + 5 * 8);

    Mundo lido;
    std::string erro;
    ASSERT_TRUE(le_bytes_jogo(bytes, lido, erro)) << erro;
    // Reading and writing again must reproduce every byte, not only the digest.
    EXPECT_EQ(bytes_jogo(lido), bytes);
    EXPECT_EQ(resumo_mundo(lido), resumo_mundo(m));

    // Through the disk, into a world already in play: the screens' hooks stay, the name pool is reloaded.
    const fs::path arquivo = pasta() / "ida_e_volta.s15";
    ASSERT_TRUE(grava_arquivo_jogo(m, arquivo, erro)) << erro;
    // The file on disk must equal the in-memory serialisation exactly.
    EXPECT_EQ(le_tudo(arquivo), bytes);
    andamento_simulacao_ b;
    Mundo outro = jogo(1, b);
    // Set before loading to check that loading keeps this hook of the world in play rather than
    // resetting it.
    outro.fluxo_rapido = false;
    ASSERT_TRUE(le_arquivo_jogo(arquivo, pasta(), outro, erro)) << erro;
    EXPECT_EQ(resumo_mundo(outro), resumo_mundo(m));
    EXPECT_FALSE(outro.fluxo_rapido);
    EXPECT_FALSE(outro.nomes_jogadores.empty());
    // The calendar is compared day by day over the whole calendar, both kind and date.
    for (std::int32_t d = 1; d <= dias_calendario; ++d) {
        EXPECT_EQ(outro.calendario.tipo(d), m.calendario.tipo(d)) << d;
        EXPECT_EQ(outro.calendario.data(d), m.calendario.data(d)) << d;
    }
}

// Block 16 holds the friendly bookings: a game saved with pre-season friendlies booked (one of them
// cancelled) reads back with the same records, and both copies play the first friendly alike.
TEST_F(JogoSalvo, AmistososMarcadosVoltamDoArquivo) {
    andamento_simulacao_ a;
    // Zero days: the game stops at its first coach's turn, before the friendlies are booked.
    Mundo m = jogo(0, a);
    decisoes_computador d;
    ASSERT_TRUE(amistosos_novo_jogo(m, d));
    ASSERT_GE(m.amistosos.size(), 2u);
    // A cancelled booking keeps its record with both clubs -1.
    const amistoso_ ultimo = m.amistosos.back();
    // The fixture with the booking's date and home club is cleared too, so the world still passes
    // verifica_mundo.
    m.amistosos.back().feito = 1;
    m.amistosos.back().mandante = m.amistosos.back().visitante = -1;
    for (partida_& p : m.partidas)
        if (p.tipo == 0 && p.data == ultimo.data && p.mandante == ultimo.mandante)
            p.mandante = p.visitante = -1;
    ASSERT_TRUE(verifica_mundo(m).ok) << verifica_mundo(m).mensagem;

    const std::vector<std::byte> bytes = bytes_jogo(m);
    mede_blocos_ medida;
    percorre_blocos(m, medida);
    // Only block 16 is checked, and only its record size.
    for (const auto& b : medida.blocos)
        if (b.numero == 16) {
            EXPECT_EQ(b.tamanho, sizeof(amistoso_));
        }
    Mundo lido;
    std::string erro;
    ASSERT_TRUE(le_bytes_jogo(bytes, lido, erro)) << erro;
    ASSERT_EQ(lido.amistosos.size(), m.amistosos.size());
    // The friendly records must come back byte for byte, including the cancelled one with both
    // clubs -1.
    EXPECT_EQ(std::memcmp(lido.amistosos.data(), m.amistosos.data(), m.amistosos.size() * sizeof(amistoso_)),
              0);
    EXPECT_EQ(bytes_jogo(lido), bytes);
    const verificacao_ v = verifica_mundo(lido);
    EXPECT_TRUE(v.ok) << v.mensagem;

    // The progress is copied before `m` plays, so both worlds start the day from the same
    // progress.
    andamento_simulacao_ b = a;
    joga_dias(m, a, 1);
    joga_dias(lido, b, 1);
    EXPECT_EQ(m.amistosos.front().feito, 1);
    EXPECT_EQ(resumo_mundo(lido), resumo_mundo(m));
}

TEST_F(JogoSalvo, CarregadoDepoisDeDezDiasJogaComoOJogoSemParar) {
    andamento_simulacao_ a;
    Mundo m = jogo(10, a);
    Mundo lido;
    std::string erro;
    ASSERT_TRUE(le_bytes_jogo(bytes_jogo(m), lido, erro)) << erro;
    // A loaded game starts at the coach's turn of the day it was saved on.
    andamento_simulacao_ b;
    // The loaded game opens at the coach's turn, so its progress must not expect the first screen.
    b.primeira_tela = false;
    const std::int64_t antes = a.partidas;
    joga_dias(m, a, 10);
    joga_dias(lido, b, 10);
    // Only matches played after the save are counted on `a`, to compare with the fresh counter on
    // `b`.
    EXPECT_EQ(a.partidas - antes, b.partidas);
    EXPECT_EQ(resumo_mundo(lido), resumo_mundo(m));
}

TEST_F(JogoSalvo, ArquivoQuebradoNaoCarregaNemMudaOJogo) {
    andamento_simulacao_ a;
    const Mundo m = jogo(10, a);
    const std::vector<std::byte> bom = bytes_jogo(m);
    mede_blocos_ medida;
    percorre_blocos(m, medida);

    struct caso_ {
        std::string nome;
        std::vector<std::byte> bytes;
    };
    std::vector<caso_> casos;
    // Keeps only the first `n` bytes of the sound file.
    const auto cortado = [&](std::size_t n) { return std::vector<std::byte>(bom.begin(), bom.begin() + n); };
    casos.push_back({"vazio", {}});
    // The lead plus 1000 bytes, a cut the case names as lacking the state block.
    casos.push_back({"sem o bloco de estado", cortado(4 + 1000)});
    for (const limite_bloco_& b : medida.blocos) {
        const std::string n = "bloco " + std::to_string(b.numero);
        casos.push_back({"cortado no início do " + n, cortado(b.inicio)});
        // Two bytes into a 4-byte count, so the count itself is cut.
        casos.push_back({"cortado na contagem do " + n, cortado(b.inicio + 2)});
        // A fixed block has `registros` -1 and so still gets a cut inside its first record; only
        // an empty list is skipped.
        if (b.registros != 0)
            casos.push_back({"cortado dentro do " + n, cortado(b.inicio + 4 + b.tamanho / 2)});
        if (b.registros > 0) {
            // Negative and oversized counts are tried only on lists holding records; the oversized
            // count is the real count plus the file length, more records than the file can hold.
            casos.push_back({"contagem negativa no " + n, bom});
            poe_i32(casos.back().bytes, b.inicio, -1);
            casos.push_back({"contagem além do arquivo no " + n, bom});
            poe_i32(casos.back().bytes, b.inicio, static_cast<std::int32_t>(b.registros + bom.size()));
        }
        if (!b.mantida) {
            casos.push_back({"registro de uma lista que o jogo não guarda no " + n, bom});
            poe_i32(casos.back().bytes, b.inicio, 1);
        }
    }
    // Cut three bytes short, inside the generator's state.
    casos.push_back({"estado do gerador cortado", cortado(bom.size() - 3)});
    // Exactly the generator's state missing: the file ends where the lists end.
    casos.push_back({"sem o estado do gerador", cortado(medida.pos)});
    casos.push_back({"byte a mais no fim", bom});
    casos.back().bytes.push_back(std::byte{0});
    casos.push_back({"estado do gerador zerado", bom});
    // Zeroes the 32 bytes after the 4-byte value and the first 8-byte word; the loader must refuse
    // that state.
    std::memset(casos.back().bytes.data() + medida.pos + 4 + 8, 0, 32);
    casos.push_back({"marca de validade 14", bom});
    // Writes 14 at byte offset 8, the field these cases name the validity mark.
    poe_i32(casos.back().bytes, 8, 14);
    // The checks of the world: an index outside its array, too few players, a mode of no game.
    {
        Mundo x = m;
        // The other three cases are whole worlds serialised as is, so only the loader's world
        // checks can catch them.
        x.jogadores[5].time = static_cast<std::int32_t>(x.times.size()) + 3;
        casos.push_back({"jogador num clube que não existe", bytes_jogo(x)});
        Mundo y = m;
        y.estado.modo_divisoes = 3;
        casos.push_back({"modo de divisões inválido", bytes_jogo(y)});
        Mundo z = m;
        // One fewer than minimo_jogadores_salvos, the count the case names as 200.
        z.jogadores.resize(minimo_jogadores_salvos - 1);
        casos.push_back({"menos de 200 jogadores", bytes_jogo(z)});
    }

    andamento_simulacao_ b;
    // A world already in play, whose digest must survive every failed load.
    Mundo em_jogo = jogo(1, b);
    const std::uint64_t antes = resumo_mundo(em_jogo);
    const fs::path arquivo = pasta() / "quebrado.s15";
    for (const caso_& c : casos) {
        Mundo novo;
        std::string erro;
        // Both the byte loader and the file loader must refuse with the same message.
        EXPECT_FALSE(le_bytes_jogo(c.bytes, novo, erro)) << c.nome;
        EXPECT_EQ(erro, erro_jogo_invalido) << c.nome;
        grava_bruto(arquivo, c.bytes);
        erro.clear();
        EXPECT_FALSE(le_arquivo_jogo(arquivo, pasta(), em_jogo, erro)) << c.nome;
        EXPECT_EQ(erro, erro_jogo_invalido) << c.nome;
        // A refused file must leave the world in play unchanged, so loading cannot write into it
        // partway.
        EXPECT_EQ(resumo_mundo(em_jogo), antes) << c.nome;
    }
    // A file that is not there.
    std::string erro;
    EXPECT_FALSE(le_arquivo_jogo(pasta() / "nao_existe.s15", pasta(), em_jogo, erro));
    // A missing file is reported apart from a corrupt one.
    EXPECT_EQ(erro, erro_abrir_jogo);
    EXPECT_EQ(resumo_mundo(em_jogo), antes);
}

TEST_F(JogoSalvo, FalhaEmQualquerPontoDaGravacaoGuardaOJogoAnterior) {
    andamento_simulacao_ a;
    Mundo m = jogo(3, a);
    const fs::path pasta_sav = pasta() / "falhas";
    fs::create_directories(pasta_sav);
    const fs::path arquivo = pasta_sav / "carreira.s15";
    std::string erro;
    // A first save that every failed save below must leave in place.
    ASSERT_TRUE(grava_arquivo_jogo(m, arquivo, erro)) << erro;
    const std::vector<std::byte> anterior = le_tudo(arquivo);
    // Two more days make the new bytes differ from the old ones, so a partly written file would
    // show.
    joga_dias(m, a, 2);
    const std::vector<std::byte> novo = bytes_jogo(m);
    ASSERT_NE(novo, anterior);

    // Ceiling division into write chunks, e.g. 10 bytes in chunks of 4 gives 3 chunks; at least
    // two are needed so a failure between chunks is covered.
    const std::size_t partes = (novo.size() + parte_gravacao - 1) / parte_gravacao;
    ASSERT_GT(partes, 1u);
    // Each step of the save fails in turn: creating, flushing, closing, renaming, and writing each
    // chunk.
    std::vector<std::pair<etapa_gravacao, std::size_t>> pontos = {{etapa_gravacao::cria, 0},
                                                                  {etapa_gravacao::descarrega, 0},
                                                                  {etapa_gravacao::fecha, 0},
                                                                  {etapa_gravacao::renomeia, 0}};
    for (std::size_t p = 0; p < partes; ++p)
        pontos.emplace_back(etapa_gravacao::escreve, p);
    // The system's error of the failed step decides the message: a full disk (or quota) says so, any
    // other failure keeps the message that names the permission and the folder.
    const std::pair<int, const char*> erros[] = {{ENOSPC, erro_disco_cheio},
                                                 {EDQUOT, erro_disco_cheio},
                                                 {EACCES, erro_salvar_jogo},
                                                 {EIO, erro_salvar_jogo}};
    for (const auto& [codigo, mensagem] : erros)
        for (const auto& [etapa, parte] : pontos) {
            SCOPED_TRACE("etapa " + std::to_string(int(etapa)) + " parte " + std::to_string(parte) + " erro " +
                         std::to_string(codigo));
            erro.clear();
            // Hook handed to the writer: it returns the chosen system error at the one step and
            // chunk under test, and 0 (no failure) everywhere else.
            const auto falha = [&](etapa_gravacao e, std::size_t k) {
                return e == etapa && k == parte ? codigo : 0;
            };
            EXPECT_FALSE(grava_arquivo_jogo(m, arquivo, erro, falha));
            EXPECT_EQ(erro, mensagem);
            // The previous save must be intact after any failure.
            EXPECT_EQ(le_tudo(arquivo), anterior);
            // Exactly one entry must remain in the folder, so no temporary file is left behind.
            EXPECT_EQ(std::distance(fs::directory_iterator(pasta_sav), fs::directory_iterator()), 1)
                << "arquivo temporário deixado para trás";
        }
    // After all the failures a normal save must still succeed and replace the old file.
    ASSERT_TRUE(grava_arquivo_jogo(m, arquivo, erro)) << erro;
    EXPECT_EQ(le_tudo(arquivo), novo);
    // A folder that cannot be written.
    EXPECT_FALSE(grava_arquivo_jogo(m, pasta() / "nao_existe" / "x.s15", erro));
    EXPECT_EQ(erro, erro_salvar_jogo);
}

// A field of the game-state block outside its range, alone in an otherwise sound file: the file is
// refused as corrupt, and the check names the field.
TEST_F(JogoSalvo, CampoDoEstadoForaDaFaixaRecusaOArquivo) {
    andamento_simulacao_ a;
    const Mundo m = jogo(3, a);
    // An empty string means every state field is in range; the cases below each break one field.
    ASSERT_EQ(campo_fora_de_faixa(m), "");
    ASSERT_EQ(m.estado.modo_divisoes, 4); // rounds 1..9, then 10 once the league is over
    const auto tecnicos = static_cast<std::int32_t>(m.tecnicos.size());
    struct caso_ {
        const char* campo;
        std::function<void(estado_jogo_&)> estraga;
    };
    const std::vector<caso_> casos = {
        {"tipo_dia", [](estado_jogo_& e) { e.tipo_dia = tipo_livre; }},
        {"tipo_dia", [](estado_jogo_& e) { e.tipo_dia = tipo_desligado; }},
        {"tipo_dia", [](estado_jogo_& e) { e.tipo_dia = tipo_recopa + 1; }},
        {"tipo_dia", [](estado_jogo_& e) { e.tipo_dia = tipo_descanso + 1; }},
        {"tecnico_atual", [&](estado_jogo_& e) { e.tecnico_atual = tecnicos; }},
        {"tecnico_atual", [](estado_jogo_& e) { e.tecnico_atual = -2; }},
        {"rodada_liga", [](estado_jogo_& e) { e.rodada_liga = 0; }},
        {"rodada_liga", [](estado_jogo_& e) { e.rodada_liga = 11; }},
        {"turno_liga", [](estado_jogo_& e) { e.turno_liga = 0; }},
        {"turno_liga", [](estado_jogo_& e) { e.turno_liga = 3; }},
        {"fase_copa", [](estado_jogo_& e) { e.fase_copa = -1; }},
        {"fase_copa", [](estado_jogo_& e) { e.fase_copa = 7; }},
        {"rodada_copa", [](estado_jogo_& e) { e.rodada_copa = 0; }},
        {"jogo_copa", [](estado_jogo_& e) { e.jogo_copa = 3; }},
        {"num_humanos", [](estado_jogo_& e) { e.num_humanos = 11; }},
        {"modo_divisoes", [](estado_jogo_& e) { e.modo_divisoes = 3; }},
        {"temporada", [](estado_jogo_& e) { e.temporada = 0; }},
        {"num_clubes", [](estado_jogo_& e) { e.num_clubes = -1; }},
        {"pais_principal", [](estado_jogo_& e) { e.pais_principal = 203; }},
        {"opvelocidade", [](estado_jogo_& e) { e.opvelocidade = -800; }},
        {"opnhvelocidade", [](estado_jogo_& e) { e.opnhvelocidade = 3001; }},
        {"opsalvar", [](estado_jogo_& e) { e.opsalvar = 4; }},
        {"opemails", [](estado_jogo_& e) { e.opemails = -1; }},
        {"opdesc", [](estado_jogo_& e) { e.opdesc = 0; }},
        {"cores_posicao", [](estado_jogo_& e) { e.cores_posicao[4] = 0x1000000; }},
        {"opsom", [](estado_jogo_& e) { e.opsom = 2; }},
        {"jogar_copa", [](estado_jogo_& e) { e.jogar_copa = 255; }},
        {"ver_continentais", [](estado_jogo_& e) { e.ver_continentais[3] = 7; }},
        {"quarta_regional", [](estado_jogo_& e) { e.quarta_regional = 2; }},
    };
    // Each case breaks one field of a copy, so the field named must be exactly that one.
    for (const caso_& c : casos) {
        Mundo x = m;
        c.estraga(x.estado);
        SCOPED_TRACE(c.campo);
        EXPECT_EQ(campo_fora_de_faixa(x), c.campo);
        Mundo novo;
        std::string erro;
        // The loader applies the same range check, so the broken state is refused as corrupt.
        EXPECT_FALSE(le_bytes_jogo(bytes_jogo(x), novo, erro));
        EXPECT_EQ(erro, erro_jogo_invalido);
    }
    // The instant-result choice is a game's own pace, not a broken value.
    Mundo instantaneo = m;
    // velocidade_instantanea is accepted as a pace, unlike the -800 case above.
    instantaneo.estado.opvelocidade = velocidade_instantanea;
    EXPECT_EQ(campo_fora_de_faixa(instantaneo), "");
}

// A whole season with the national cup, and the first day of the next one: every coach's turn (where
// the game saves) stands inside the ranges the loader accepts, so no game the player saved is refused.
TEST_F(JogoSalvo, UmaTemporadaInteiraFicaDentroDasFaixas) {
    config_novo_jogo_ cfg = config_brasil(pasta(), {});
    cfg.modo_divisoes = 4;
    // Two human clubs and the national cup, so more kinds of days pass through the check.
    cfg.num_humanos = 2;
    cfg.jogar_copa = true;
    Mundo m;
    std::string erro;
    ASSERT_TRUE(novo_jogo_simulado(cfg, *lista_, 23, m, erro)) << erro;
    andamento_simulacao_ a;
    std::vector<std::string> fora;
    // Records the field out of range together with the day and season it was found on, so every
    // failure is listed rather than stopping at the first.
    const auto confere = [&] {
        const std::string campo = campo_fora_de_faixa(m);
        if (!campo.empty())
            fora.push_back(campo + " no dia " + std::to_string(m.estado.dia_atual) + " da temporada " +
                           std::to_string(m.estado.temporada));
    };
    confere();
    std::int32_t fase_maxima = m.estado.fase_copa;
    while (!a.fim_temporada) {
        joga_dias(m, a, 1);
        // The day the season ends is not checked here; the state after the next season starts is
        // checked instead.
        if (!a.fim_temporada) confere();
        fase_maxima = std::max(fase_maxima, m.estado.fase_copa);
    }
    // Phase 5 or more is taken as the cup reaching its final; without it the cup's later days
    // would go unchecked.
    EXPECT_GE(fase_maxima, 5) << "a copa não chegou à final";
    // Ends the season and starts the next, so the first day of a new season is also checked.
    fim_temporada(m);
    decisoes_computador d;
    inicia_temporada(m, d);
    confere();
    EXPECT_EQ(fora, std::vector<std::string>{});
}

TEST(NomesJogo, SoNomesQueFicamNaPastaDosJogos) {
    const struct {
        std::string nome;
        bool valido;
    } casos[] = {
        {"carreira", true},
        {"Brasil 2015 - Série A", true},
        {"a", true},
        {std::string(30, 'x'), true},
        {std::string(30, 'x') + "y", false},
        {"çãéíõúàâêôüÇÃ ção x", true},
        {"", false},
        {"../fora", false},
        {"..", false},
        {"a..b", false},
        {"sub/nome", false},
        {"sub\\nome", false},
        {"C:nome", false},
        {"c:", false},
        {"/etc/passwd", false},
        {"nome*", false},
        {"nome?", false},
        {"a<b", false},
        {"a>b", false},
        {"a|b", false},
        {"a\"b", false},
        {"tab\tulado", false},
        {" espaco", false},
        {"espaco ", false},
        {"ponto.", false},
        {"CON", false},
        {"nul.txt", false},
        {"com1", false},
        {"LPT9", false},
        {"console", true},
        {"com10", true},
        {"日本", false}, // not storable in the saved game's code page
    };
    // Names must fit in the save folder: at most 30 characters, no path parts, no reserved device
    // names, no leading or trailing space, and only characters the save's code page can hold.
    for (const auto& c : casos)
        EXPECT_EQ(nome_jogo_valido(c.nome), c.valido) << c.nome;
    EXPECT_TRUE(arquivo_jogo_valido("carreira.s15"));
    EXPECT_FALSE(arquivo_jogo_valido(".s15"));
    // The extension check is case-sensitive.
    EXPECT_FALSE(arquivo_jogo_valido("carreira.S15"));
    EXPECT_FALSE(arquivo_jogo_valido("../carreira.s15"));
    EXPECT_FALSE(arquivo_jogo_valido("carreira"));
}

TEST(NomesJogo, TextoDoProximoJogo) {
    EXPECT_EQ(texto_proximo_jogo(1, 5, 2), "Campeonato Nacional 5ª rodada - 2º turno");
    EXPECT_EQ(texto_proximo_jogo(0, 0, 0), "Amistoso");
    EXPECT_EQ(texto_proximo_jogo(4, 0, 0), "Libertadores/Liga Campeões");
    EXPECT_EQ(texto_proximo_jogo(10, 0, 0), "Recopa");
    // An unknown competition kind gives empty text.
    EXPECT_EQ(texto_proximo_jogo(1001, 0, 0), "");
}

TEST_F(JogoSalvo, SalvaCarregaEListaAPastaComAPrevia) {
    andamento_simulacao_ a;
    Mundo m = jogo(2, a);
    const fs::path& raiz = pasta();
    std::string erro;
    // Without a valid save name nothing is written.
    EXPECT_FALSE(salva_jogo(m, raiz, erro));
    // A name reaching outside the save folder is refused with erro_nome_jogo, and no file appears
    // there.
    m.estado.nome_save.define("../fora.s15");
    EXPECT_FALSE(salva_jogo(m, raiz, erro));
    EXPECT_EQ(erro, erro_nome_jogo);
    EXPECT_FALSE(fs::exists(pasta() / "fora.s15"));

    m.estado.nome_save.define("zeta.s15");
    // The first save creates the sav folder.
    ASSERT_TRUE(salva_jogo(m, raiz, erro)) << erro; // creates sav/
    m.estado.nome_save.define("Alfa.s15");
    ASSERT_TRUE(salva_jogo(m, raiz, erro)) << erro;
    // A valid game under a .txt name must not be listed.
    grava_bruto(raiz / "sav" / "notas.txt", bytes_jogo(m));
    std::vector<std::byte> velho = bytes_jogo(m);
    // A file with the .s15 extension but 14 at the validity mark is listed, yet its preview is
    // invalid and it will not load.
    poe_i32(velho, 8, 14);
    grava_bruto(raiz / "sav" / "velho.s15", velho);
    // A folder named like a save must not be listed.
    fs::create_directories(raiz / "sav" / "pasta.s15");

    // Only files with the .s15 extension are listed, in this order; a missing sav folder gives an
    // empty list.
    EXPECT_EQ(lista_jogos_salvos(raiz), (std::vector<std::string>{"Alfa.s15", "velho.s15", "zeta.s15"}));
    EXPECT_TRUE(lista_jogos_salvos(pasta() / "sem_sav").empty());

    const auto previa = le_previa_jogo(caminho_jogo(raiz, "Alfa.s15"));
    // A readable file gives a preview; a missing one gives none.
    ASSERT_TRUE(previa);
    EXPECT_TRUE(previa->valido);
    const time_& clube = m.times[static_cast<std::size_t>(m.estado.clube_atual)];
    EXPECT_EQ(previa->tecnico, "Técnico 1");
    EXPECT_EQ(previa->clube, clube.nome.utf8());
    EXPECT_EQ(previa->ano, 2015);
    EXPECT_EQ(previa->proximo_jogo,
              texto_proximo_jogo(m.estado.tipo_dia, m.estado.rodada_liga, m.estado.turno_liga));
    EXPECT_FALSE(le_previa_jogo(caminho_jogo(raiz, "velho.s15"))->valido);
    EXPECT_FALSE(le_previa_jogo(caminho_jogo(raiz, "nada.s15")));
    // The preview lives in the file; the world in play is not changed by saving.
    EXPECT_TRUE(m.estado.previa_tecnico.vazio());

    Mundo carregado;
    ASSERT_TRUE(carrega_jogo(raiz, "zeta.s15", carregado, erro)) << erro;
    EXPECT_EQ(carregado.estado.nome_save.utf8(), "zeta.s15");
    // A name with a path part is refused before opening, with erro_abrir_jogo.
    EXPECT_FALSE(carrega_jogo(raiz, "../sav/zeta.s15", carregado, erro));
    EXPECT_EQ(erro, erro_abrir_jogo);
    EXPECT_FALSE(carrega_jogo(raiz, "velho.s15", carregado, erro));
    EXPECT_EQ(erro, erro_jogo_invalido);
    // Failed loads left the earlier loaded world in place, save name included.
    EXPECT_EQ(carregado.estado.nome_save.utf8(), "zeta.s15");
}

} // namespace
