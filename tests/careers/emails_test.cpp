// The inbox: the catalogue's subjects, senders and bodies, the messages the match rules send to a human
// club, the unread count with its fourteen days, the fine question and a coach leaving his club.
#include "careers/classicos.h"
#include "careers/emails.h"
#include "match/disciplina.h"
#include "match/jogo.h"
#include "season/tipos_competicao.h"
#include "world/mundo.h"
#include "world/verifica_mundo.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Three clubs (0 human), player 0 the placeholder and players 1..3 of club 0.
struct mundo_emails {
    Mundo m;
    // Builds the smallest world the mail code reads. The club names feed the subjects, the human
    // flag on club 0 decides who gets match-rule mail, and the named players become senders.
    // Calendar slots 1..40 give the current day a data value.
    mundo_emails() {
        m.times.resize(3);
        const char* nomes[] = {"Atlético Serrano", "Unidos do Vale", "Ferroviária"};
        for (std::size_t c = 0; c < 3; ++c) {
            m.times[c].nome.define(nomes[c]);
            m.times[c].tecnico = -1;
        }
        // Only club 0 is human, so the card and injury tests later reach a computer club just by
        // moving a player to club 1.
        m.times[0].humano = 1;
        m.jogadores.resize(1);
        // Index 0 is a placeholder with no club, so the named players are indices 1..3; the cases
        // below pass these as `jogador`.
        m.jogadores[0].time = -1;
        for (const char* n : {"Zé Carlos", "Toninho", "Baiano"}) {
            jogador_ j;
            j.time = 0;
            j.nome.define(n);
            j.idade = 28;
            j.energia = 80;
            // The salary matters only in the fine test, which overrides it for player 1.
            j.salario = 10'000 * escala_dinheiro;
            m.jogadores.push_back(j);
        }
        // Suspensions and injuries are judged for the day's competition type. The card test reads
        // `suspensao[tipo_liga]`, and the injury test later switches to type 7 to silence the
        // mail.
        m.estado.tipo_dia = tipo_liga;
        for (std::int32_t d = 1; d <= 40; ++d)
            m.calendario.dias[static_cast<std::size_t>(d)].data = 42000 + d;
        m.estado.dia_atual = 1;
        // A fixed seed makes every random choice of text and every ban or injury length repeat
        // from run to run.
        m.rng.semeia(11);
    }
    // `envia_email` appends, so the newest mail is always the vector's last element.
    const email_& ultimo() const { return m.emails.back(); }
};

} // namespace

// Each row is sent 40 times. The row passes only if every draw has the expected subject, sender,
// date, unread state and fine flag, and the set of bodies seen equals the listed set exactly: no
// listed body missing, no other body appearing.
TEST(Emails, AssuntoRemetenteECorpoDeCadaTipoDeMensagem) {
    mundo_emails w;
    Mundo& m = w.m;
    // The first five fields are passed to `envia_email` in this order. A null `assunto` marks the
    // classic mail, whose subject is one of two texts.
    const struct {
        std::int32_t tipo, variante, valor, segundo, jogador;
        const char* assunto;
        const char* remetente;
        std::set<std::int32_t> corpos;
    } casos[] = {
        {email_boas_vindas, 0, 0, 0, 0, "Bem vindo ao Atlético Serrano", "Diretoria", {73}},
        {email_boas_vindas, 1, 0, 0, 0, "Bem vindo ao Atlético Serrano", "Diretoria", {1}},
        {email_suspensao, 10, 0, 0, 1, "Zé Carlos expulso", "Diretoria", {2}},
        {email_suspensao, 5, 0, 0, 1, "Zé Carlos expulso", "Diretoria", {4, 5}},
        {email_suspensao, 3, 0, 0, 1, "Zé Carlos expulso", "Diretoria", {7, 8, 9, 10, 11}},
        {email_suspensao, 2, 0, 0, 1, "Zé Carlos expulso", "Diretoria", {12, 13, 14, 15, 16, 17}},
        {email_jogador, email_agradecimento, 0, 0, 2, "Agradecimento", "Jogador: Toninho", {67}},
        {email_jogador, email_reclamacao, 0, 0, 2, "Reclamação", "Jogador: Toninho", {53, 54}},
        {email_jogador, email_briga, 0, 3, 2, "Briga entre Toninho e Baiano", "Jogador: Toninho", {57, 58}},
        {email_jogador, email_torcida, 0, 0, 3, "Torcida briga com Baiano", "Jogador: Baiano", {59, 60}},
        {email_jogador, email_cansaco, 0, 0, 3, "Reclamação", "Jogador: Baiano", {62, 63}},
        {email_lesao, 2, 0, 0, 1, "Zé Carlos contundido", "Dep. Médico", {25, 26, 27}},
        {email_lesao, 3, 0, 0, 1, "Zé Carlos contundido", "Dep. Médico", {28, 29}},
        {email_lesao, 4, 0, 0, 1, "Zé Carlos contundido", "Dep. Médico", {30, 31}},
        {email_lesao, 6, 0, 0, 1, "Zé Carlos contundido", "Dep. Médico", {32, 33, 34, 35}},
        {email_lesao, 7, 0, 0, 1, "Zé Carlos contundido", "Dep. Médico", {36, 37}},
        {email_lesao, 9, 0, 0, 1, "Zé Carlos contundido", "Dep. Médico", {38, 39, 40, 41}},
        {email_lesao, 17, 0, 0, 1, "Zé Carlos contundido", "Dep. Médico", {42, 43, 44, 45}},
        {email_imprensa, 0, 0, 2, 1, "Zé Carlos vai para o Ferroviária", "Imprensa", {22, 23, 24}},
        {email_imprensa, 1, 0, 0, 0, "Convites para seleção", "Diretoria", {70}},
        {email_racha, 0, 0, 0, 2, "Racha no elenco causado por Toninho", "Diretoria", {51, 52}},
        {email_venda, 0, 2'500'000, 1, 3, "Baiano vendido ao Unidos do Vale", "Diretoria", {69}},
        {email_contrato, 0, 0, 0, 1, "Contrato se encerrando: Zé Carlos", "Diretoria", {71}},
        {email_contrato, 1, 0, 0, 1, "Contrato encerrado: Zé Carlos", "Diretoria", {72}},
        {email_emprestimo_cheio, 0, 0, 0, 2, "Toninho não pode voltar.", "Diretoria", {74}},
        {email_classico, 1, 0, 0, 1, nullptr, "Diretoria", {75, 76}},
        {email_classico, 2, 0, 0, 1, nullptr, "Torcida", {77, 78}},
    };
    for (const auto& c : casos) {
        // Each random choice is tried often enough to meet every text it may pick.
        std::set<std::int32_t> vistos;
        for (int vez = 0; vez < 40; ++vez) {
            const std::int32_t i = envia_email(m, 0, c.tipo, c.variante, c.valor, c.segundo, c.jogador);
            // The return value is the new mail's index; with appending that is size - 1.
            ASSERT_EQ(i, static_cast<std::int32_t>(m.emails.size()) - 1) << c.tipo << '/' << c.variante;
            const email_& e = w.ultimo();
            if (c.assunto)
                EXPECT_EQ(assunto_email(m, e), c.assunto);
            else
                EXPECT_TRUE(assunto_email(m, e) == "Vitória no clássico" ||
                            assunto_email(m, e) == "Desempenho contra rival");
            EXPECT_EQ(remetente_email(m, e), c.remetente);
            EXPECT_EQ(e.data, 42001.0);
            EXPECT_EQ(e.lido, 0);
            // Of all these kinds, only a suspension arrives with a fine question open.
            EXPECT_EQ(e.multa_pendente, c.tipo == email_suspensao ? 1 : 0);
            EXPECT_FALSE(corpo_email(m, e).empty());
            vistos.insert(e.corpo);
        }
        // With 40 draws under the fixed seed, the bodies seen must cover the row's list exactly.
        EXPECT_EQ(vistos, c.corpos) << c.tipo << '/' << c.variante;
    }
    // A sale's body is followed by the price in words.
    envia_email(m, 0, email_venda, 0, 2'500'000, 1, 3);
    // 2 500 000 is written in words after the sale body as "2 milhões 500 mil".
    EXPECT_EQ(corpo_email(m, w.ultimo()), "O jogador que estava à venda foi vendido por 2 milhões 500 mil");
    // `emails[0]` is the very first send, the welcome with variant 0, whose body is 73.
    EXPECT_EQ(corpo_email(m, m.emails[0]).substr(0, 28), "Bem vind@ ao nosso clube. Aq");
    // Body 0 shows nothing; texts outside the tables are empty.
    email_ vazio;
    // A default-built mail has body 0, which the comment above says shows nothing.
    EXPECT_EQ(corpo_email(m, vazio), "");
    // Body 3 appears in no row above and 79 lies past the highest body used (78), so both yield
    // empty text, as does a negative subject.
    EXPECT_STREQ(texto_corpo(3), "");
    EXPECT_STREQ(texto_corpo(79), "");
    EXPECT_STREQ(texto_assunto(-1), "");
    // `EXPECT_STREQ` compares contents: the press bodies 22 and 23 carry the same text.
    EXPECT_STREQ(texto_corpo(23), texto_corpo(22));
    // After about a thousand sends the stored subjects, bodies and per-club index must still pass
    // the world check.
    EXPECT_TRUE(verifica_emails(m).ok) << verifica_emails(m).mensagem;
}

// Each of these sends must return -1, append nothing and leave the random stream untouched.
TEST(Emails, MensagensQueOCatalogoNaoManda) {
    mundo_emails w;
    Mundo& m = w.m;
    const struct {
        std::int32_t clube, tipo, variante, jogador;
    } casos[] = {
        {0, email_suspensao, 1, 1},   // a one-match ban
        {0, email_lesao, 1, 1},       // a one-week injury
        {0, email_lesao, 0, 1},       //
        {0, email_venda, 0, 0},       // a sale without a player
        {0, email_jogador, 3, 1},     // no such variant
        {0, 7, 0, 1},                 // no such kind
        {0, email_classico, 0, 1},    //
        {3, email_boas_vindas, 0, 0}, // no such club
        {-1, email_boas_vindas, 0, 0},
    };
    // The same value drawn before and after the rejected sends proves no rejected message consumed
    // a random number.
    const std::uint64_t antes = aleatorio(m.rng).proximo();
    for (const auto& c : casos)
        EXPECT_EQ(envia_email(m, c.clube, c.tipo, c.variante, 0, 0, c.jogador), -1)
            << c.tipo << '/' << c.variante;
    EXPECT_TRUE(m.emails.empty());
    EXPECT_EQ(aleatorio(m.rng).proximo(), antes);
}

TEST(Emails, CartaoVermelhoELesaoLongaDeUmTimeHumano) {
    mundo_emails w;
    Mundo& m = w.m;
    // Suspensions drawn until every length has shown: only bans of more than one match write.
    std::int32_t longas = 0;
    // The ban length is read as the growth of the league suspension, since each card adds to what
    // is already there.
    for (int vez = 0; vez < 300; ++vez) {
        const std::int32_t antes = m.jogadores[1].suspensao[tipo_liga];
        consequencias_cartao(m, 1, cartao_vermelho);
        const std::int32_t jogos = m.jogadores[1].suspensao[tipo_liga] - antes;
        if (jogos > 1) ++longas;
    }
    // Both outcomes must occur in 300 draws: some bans longer than one match, and some of exactly
    // one.
    EXPECT_GT(longas, 0);
    EXPECT_LT(longas, 300);
    // One mail per long ban; one-match bans write nothing, matching the rejected variant 1 in the
    // previous test.
    EXPECT_EQ(static_cast<std::int32_t>(m.emails.size()), longas);
    for (const email_& e : m.emails) {
        EXPECT_EQ(e.assunto, 2);
        EXPECT_EQ(e.jogador, 1);
        EXPECT_EQ(e.multa_pendente, 1);
    }
    // A yellow card writes nothing; a computer club's player neither.
    const std::size_t n = m.emails.size();
    consequencias_cartao(m, 1, cartao_amarelo);
    // Club 1 has no human flag, so its player's red cards stay silent.
    m.jogadores[2].time = 1;
    for (int vez = 0; vez < 50; ++vez)
        consequencias_cartao(m, 2, cartao_vermelho);
    EXPECT_EQ(m.emails.size(), n);

    // Injuries: a 24-year-old with low energy is out 2 weeks (written); with energy he is out one week.
    jogador_& j = m.jogadores[3];
    j.idade = 24;
    // At age 24 with energy 40 the injury mail carries a body from 25..27, the set the first test
    // lists for injury variant 2.
    j.energia = 40;
    consequencias_lesao(m, 3);
    ASSERT_EQ(m.emails.size(), n + 1);
    EXPECT_EQ(w.ultimo().remetente, remetente_medico);
    EXPECT_GE(w.ultimo().corpo, 25);
    EXPECT_LE(w.ultimo().corpo, 27);
    std::size_t serias = 0, semana = 0;
    j.energia = 80;
    // One-week injuries send nothing, so an unchanged mail count marks one. Bodies from 42 up are
    // the set listed for injury variant 17.
    for (int vez = 0; vez < 600; ++vez) {
        const std::size_t antes = m.emails.size();
        consequencias_lesao(m, 3);
        if (m.emails.size() == antes)
            ++semana;
        else if (w.ultimo().corpo >= 42)
            ++serias; // 15..20 weeks
    }
    // At energy 80 more than 500 of 600 injuries are one-week.
    EXPECT_GT(semana, 500u);
    EXPECT_GT(serias, 0u);
    // On a national team's day the club's coach is not told.
    m.estado.tipo_dia = 7;
    const std::size_t antes = m.emails.size();
    // Energy 40 wrote a mail on the league day, so the silence here comes from the day type alone.
    j.energia = 40;
    for (int vez = 0; vez < 20; ++vez)
        consequencias_lesao(m, 3);
    EXPECT_EQ(m.emails.size(), antes);
    EXPECT_TRUE(verifica_emails(m).ok) << verifica_emails(m).mensagem;
}

TEST(Emails, ClassicoVencidoPorUmTimeHumano) {
    mundo_emails w;
    Mundo& m = w.m;
    m.times[0].id = 48;
    m.times[1].id = 52;
    m.times[2].id = 53;
    // Rivalry follows the `id` fields: ids 48 and 52 are rivals in either order, 48 and 53 are
    // not. A club is never its own rival, and an index past the clubs gives false.
    EXPECT_TRUE(e_classico(m, 0, 1));
    EXPECT_TRUE(e_classico(m, 1, 0));
    EXPECT_FALSE(e_classico(m, 0, 2));
    EXPECT_FALSE(e_classico(m, 0, 0));
    EXPECT_FALSE(e_classico(m, 0, 7));
    // The arguments are two club indices and then their goals, so only a win by the human club 0
    // writes.
    mensagem_classico(m, 0, 1, 1, 1); // a draw
    mensagem_classico(m, 0, 1, 0, 2); // the computer club wins
    mensagem_classico(m, 0, 2, 3, 0); // no classic
    EXPECT_TRUE(m.emails.empty());
    std::set<std::int32_t> remetentes;
    for (int vez = 0; vez < 30; ++vez) {
        // Club 1 scores 0 and club 0 scores 1, so the human club wins.
        mensagem_classico(m, 1, 0, 0, 1);
        const email_& e = w.ultimo();
        EXPECT_EQ(e.clube, 0);
        EXPECT_EQ(e.jogador, 1); // the beaten rival
        // Bodies 75 and 76 come from the board and 77 and 78 from the fans, as in the first test's
        // classic rows.
        EXPECT_EQ(e.corpo - 75 < 2, e.remetente == remetente_diretoria);
        remetentes.insert(e.remetente);
    }
    // Over 30 wins both senders must appear.
    EXPECT_EQ(remetentes, (std::set<std::int32_t>{remetente_diretoria, remetente_torcida}));
    EXPECT_TRUE(verifica_emails(m).ok) << verifica_emails(m).mensagem;
}

TEST(Emails, NaoLidasComOsQuatorzeDiasEAsNoticias) {
    mundo_emails w;
    Mundo& m = w.m;
    EXPECT_EQ(conta_nao_lidos(m, 0), 0);
    envia_email(m, 0, email_boas_vindas, 0); // day 1
    m.estado.dia_atual = 10;
    envia_email(m, 0, email_jogador, email_reclamacao, 0, 0, 1);
    envia_email(m, 1, email_boas_vindas, 0);
    EXPECT_EQ(conta_nao_lidos(m, 0), 2);
    EXPECT_EQ(conta_nao_lidos(m, 1), 1);
    EXPECT_EQ(conta_nao_lidos(m, 2), 0);
    // A club index with no mail, even past the clubs, counts zero.
    EXPECT_EQ(conta_nao_lidos(m, 9), 0);
    // The argument is a mail index: mail 1, the complaint, stops counting for club 0.
    marca_lido(m, 1);
    EXPECT_EQ(conta_nao_lidos(m, 0), 1);
    // Fourteen days old still counts; fifteen is read.
    m.estado.dia_atual = 15;
    // Mail 0 was sent on day 1, so on day 15 it is fourteen days old and still unread.
    EXPECT_EQ(conta_nao_lidos(m, 0), 1);
    EXPECT_EQ(m.emails[0].lido, 0);
    m.estado.dia_atual = 16;
    EXPECT_EQ(conta_nao_lidos(m, 0), 0);
    // Counting on day 16 also marks mail 0 as read, so the count changes the mails themselves.
    EXPECT_EQ(m.emails[0].lido, 1);
    EXPECT_EQ(texto_noticias(0), "<shad>Sem novas notícias</shad>");
    EXPECT_EQ(texto_noticias(1), "<shad>1 notícia não lida</shad>");
    EXPECT_EQ(texto_noticias(12), "<shad>12 notícias não lidas</shad>");
    // Newest first.
    envia_email(m, 0, email_goleada, 0);
    // Mail 2 belongs to club 1, so club 0's list is 3, 1, 0: the goleada, the complaint, the
    // welcome.
    EXPECT_EQ(emails_do_clube(m, 0), (std::vector<std::int32_t>{3, 1, 0}));
    EXPECT_TRUE(emails_do_clube(m, -1).empty());
}

TEST(Emails, MultaDeTrintaPorCentoUmaVezSo) {
    mundo_emails w;
    Mundo& m = w.m;
    m.times[0].caixa = 100'000 * escala_dinheiro;
    m.jogadores[1].salario = 12'345 * escala_dinheiro;
    const std::int32_t a = envia_email(m, 0, email_suspensao, 3, 0, 0, 1);
    const std::int32_t b = envia_email(m, 0, email_suspensao, 2, 0, 0, 2);
    const std::int32_t c = envia_email(m, 0, email_suspensao, 5, 0, 0, 3);
    // The fine goes into the club's cash. The ledger books it as a negative `diversos`, since
    // money in on an exit line lessens that line.
    EXPECT_EQ(responde_multa(m, a, true), 3704); // 30 % of 12 345 = 3 703.5, to the even
    EXPECT_EQ(m.times[0].caixa, 103'704 * escala_dinheiro);
    EXPECT_EQ(m.financas[0].diversos, -3704);
    EXPECT_EQ(m.emails[static_cast<std::size_t>(a)].multa_pendente, 0);
    EXPECT_EQ(m.emails[static_cast<std::size_t>(a)].resposta_multa, 1);
    // Answered once: a second answer does nothing.
    EXPECT_EQ(responde_multa(m, a, true), 0);
    EXPECT_EQ(m.times[0].caixa, 103'704 * escala_dinheiro);
    // "Não" keeps the cash and the answer.
    EXPECT_EQ(responde_multa(m, b, false), 0);
    // Answer 1 records a yes and 2 a no. Either answer clears the pending flag.
    EXPECT_EQ(m.emails[static_cast<std::size_t>(b)].resposta_multa, 2);
    EXPECT_EQ(m.times[0].caixa, 103'704 * escala_dinheiro);
    // A player who has left the club cannot be fined by it; the question is answered all the same.
    m.jogadores[3].time = 1;
    EXPECT_EQ(responde_multa(m, c, true), 0);
    EXPECT_EQ(m.emails[static_cast<std::size_t>(c)].multa_pendente, 0);
    // The departed player's question is closed as a no, and neither club's cash moves.
    EXPECT_EQ(m.emails[static_cast<std::size_t>(c)].resposta_multa, 2);
    EXPECT_EQ(m.times[0].caixa, 103'704 * escala_dinheiro);
    EXPECT_EQ(m.times[1].caixa, 0);
    // Mail indices past the end or negative return 0 without touching anything.
    EXPECT_EQ(responde_multa(m, 99, true), 0);
    EXPECT_EQ(responde_multa(m, -1, true), 0);
}

TEST(Emails, OTecnicoQueSaiLevaAsMensagensEOIndiceSeRefaz) {
    mundo_emails w;
    Mundo& m = w.m;
    envia_email(m, 0, email_boas_vindas, 0);
    envia_email(m, 1, email_boas_vindas, 0);
    envia_email(m, 0, email_goleada, 0);
    // Detaching the leaving coach's club sets that club's mails to club -1 and drops them from its
    // index and unread count.
    desliga_emails(m, 0);
    EXPECT_EQ(m.emails[0].clube, -1);
    EXPECT_EQ(m.emails[2].clube, -1);
    EXPECT_EQ(m.emails.size(), 3u); // never deleted
    EXPECT_TRUE(emails_do_clube(m, 0).empty());
    EXPECT_EQ(conta_nao_lidos(m, 0), 0);
    // With no club left, the welcome subject lacks the club name.
    EXPECT_EQ(assunto_email(m, m.emails[0]), "Bem vindo ao ");
    // The club gets mail again under its next coach, with the old mails still detached.
    envia_email(m, 0, email_boas_vindas, 1); // the club's next coach
    EXPECT_TRUE(verifica_emails(m).ok) << verifica_emails(m).mensagem;
    // Rebuilding the index from the mails themselves must give the same lists that the sends kept
    // up one by one.
    const auto antes = m.emails_por_clube;
    m.emails_por_clube.clear();
    reconstroi_indice_emails(m);
    EXPECT_EQ(m.emails_por_clube, antes);
    // A broken index is caught.
    m.emails_por_clube[1].push_back(0);
    EXPECT_FALSE(verifica_emails(m).ok);
    reconstroi_indice_emails(m);
    // The check also rejects a mail whose subject is set to 22, so it looks beyond the index.
    m.emails[1].assunto = 22;
    EXPECT_FALSE(verifica_emails(m).ok);
}
