/*
 * Builds and keeps the human clubs' inbox. `modelo` turns a kind and variant into three numbers: a
 * sender, a subject and a body, each an index into the string tables below, with some drawn from
 * the world's generator. `envia_email` appends the record to `m.emails` and lists its index under
 * its club in `m.emails_por_clube`. The display routines later rebuild the texts from those
 * numbers and the names of the player and club the message points to. The per-club index mirrors
 * the message list, so it must be rebuilt after loading a game (`reconstroi_indice_emails`), and a
 * leaving coach detaches his club's messages (`desliga_emails`).
 */
#include "careers/emails.h"

#include "club/financas.h"
#include "season/temporada_nova.h"
#include "world/arredonda.h"
#include "world/formatacao.h"
#include "world/indice.h"
#include "world/mundo.h"

#include <algorithm>
#include <array>

namespace {

// Subject texts by number, with 0 empty. Entries that begin or end with a space are fragments that
// `assunto_email` joins to names: subject 8 becomes "<player> vai para o <club>", and subject 13
// becomes "Briga entre <player> e <second player>".
constexpr std::array<const char*, 22> assuntos = {
    "",
    "Bem vindo ao ",
    " expulso",
    ":que negócio é esse?",
    " contundido",
    "O bicho vai pegar!",
    "Não aceitamos goleadas!",
    "Desse jeito você vai cair",
    " vai para o ",
    "Racha no elenco causado por ",
    "Agradecimento",
    "Reclamação",
    "Estou sem contrato",
    "Briga entre ",
    "Torcida briga com ",
    " vendido ao ",
    "Convites para seleção",
    "Contrato se encerrando: ",
    "Contrato encerrado: ",
    " não pode voltar.",
    "Vitória no clássico",
    "Desempenho contra rival",
};

// Press text shared by bodies 22 and 23, the opening numbers of the star-signing draw in `modelo`.
constexpr const char* contratacao =
    "A imprensa acaba de divulgar mais esta sensacional contratação que acaba de ocorrer nesta semana.";

// Body texts by number; numbers the catalogue never uses stay empty.
constexpr std::array<const char*, 79> corpos = {
    "",
    "Seja bem vind@ ao nosso clube. Estamos em busca de uma grande campanha, não aceitaremos uma má gestão "
    "financeira. Boa sorte!",
    "O jogador simplesmente cuspiu na cara do árbitro. 10 jogos de suspensão até que foi uma pena leve.",
    "",
    "O STJD puniu o jogador por um carrinho desleal por trás, 5 jogos foi uma pena dura demais.",
    "O jogador pegou uma suspensão de 5 jogos por ter agredido intencionalmente o adversário.",
    "",
    "O jogador foi punido por ter dado um carrinho desleal por trás, pegou 3 jogos de suspensão.",
    "O jogador pegou uma suspensão de 3 jogos por ter dado uma cotovelada no adversário.",
    "O jogador parou violentamente uma jogada de gol do adversário, pegou 3 jogos de suspensão. Nós achamos "
    "que ele não merecia estes 3 jogos! Estão de marcação com nosso time.",
    "O jogador deu um soco na cara do zagueiro adversário, 3 jogos até que foi uma pena leve.",
    "Pegou 3 jogos ao dividir violentamente a bola com o goleiro, que quase quebra a perna.",
    "Fez uma falta desleal no adversário, o juiz deu uma exagerada na sumula, por isso deram 2 jogos de "
    "suspensão.",
    "O jogador deu uma tesoura no adversário, será que ele pensa que futebol é luta-livre?",
    "Depois de um bate boca com o árbitro foi expulso e o tribunal lhe deu 2 jogos de suspensão.",
    "O tribunal disse que o jogador é muito violento, deram-lhe 2 jogos de suspensão. Nós da diretoria "
    "estamos preocupados, talvez eles estejam querendo prejudicar nosso time.",
    "Um expulsão boba, era pra ser suspenso apenas 1 jogo, mas o jogador foi inventar de xingar a mãe do "
    "árbitro...",
    "O jogador deu uma cotovelada no goleiro numa disputa de bola, deu sorte que o tribunal só deu 2 jogos "
    "de suspensão.",
    "",
    "",
    "",
    "",
    contratacao,
    contratacao,
    "O jogador foi apresentado hoje ao novo clube, é mais um reforço importante para a disputa do "
    "campeonato.",
    "Foi apenas uma pancada, mas que deixou uma leve lesão na coxa. Cerca de 2 semanas fora.",
    "Uma leve torção no tornozelo, em 2 semanas o jogador já terá condição.",
    "Sofreu uma pequena lesão muscular, talvez o esforço sobre o jogador venha sendo excessivo. Em 2 "
    "semanas estará bem.",
    "Entorce no tornozelo. Cerca de 3 semanas fora.",
    "Lesão muscular. Os jogadores estão sendo muito forçados. 3 semanas fora.",
    "Lesão muscular. Este jogador acabou forçando muito em uma jogada. Ficará 4 semanas de molho.",
    "Problema no musculo adutor na coxa. 4 semanas de recuperação.",
    "O jogador sofreu uma distenção muscular. Ficará alguns dias de recuperação.",
    "Sofreu uma grave torção no tornozelo. O departamento médico cuidara dele por algumas semanas.",
    "Em uma dividida o jogador acabou fraturando um dedo do pé, em algumas semana estará recuperado para "
    "jogo.",
    "O jogador sofreu uma pequena entorce no joelho, mas por precaução ficará algumas semanas fora de jogo. ",
    "O jogador sofreu uma distenção muscular. Procure não sobrecarregar os jogadores, tente poupar os que "
    "estão com menos energia.",
    "Uma torção no joelho colocará este jogador de molho por um bom tempo. 7 semanas é a previsão de volta.",
    "Lesão muscular. Talvez já seja hora de aposentar este jogador, pois está se contundindo com mais "
    "facilidade e gravidade que os mais novos.",
    "Distenção muscular. Várias semanas fora.",
    "Grave contusão no músculo da virilha. Este jogador está com muito desgaste muscular.",
    "Este jogador sofreu um ataque cardíaco. Cuidado talvez seja hora de aposenta-lo.",
    "O jogador sofreu uma fratura na perna. Ficará um bom tempo sem jogar.",
    "Grave lesão no joelho. O jogador ficará várias semanas parado.",
    "Este jogador ficará várias semanas sem jogar pois fraturou o tornozelo esquerdo.",
    "Lesão no tendão do calcanhar. Previsão é de um longo tempo parado.",
    "Você está deixando humilharem nosso clube. Nós da torcida não aceitaremos mais goleadas como esta!",
    "Agora você deixa golearem nosso time assim? Se continuar vamos pressionar a diretoria pedindo sua "
    "demissão.",
    "Nosso time não pode levar goleadas assim. Se continuar vamos protestar e pedir sua saída do time.",
    "",
    "",
    "O jogador foi mal recebido por parte dos outros jogadores, parece que há um racha no elenco. Talvez o "
    "problema seja o excesso de estrelas no time.",
    "A recente contratação causou uma divisão no elenco. Era de se esperar que isso ocorre-se pelo grande "
    "número de estrelas juntos.",
    "Eu não venho jogando há muito tempo no time, isto está me deixando infeliz. Gostaria de ser negociado "
    "ou começar a participar dos jogos do time.",
    "Eu não venho sendo aproveitado no time, não quero continuar a esquentar o banco. Gostaria de ser "
    "escalado nas próximas partidas.",
    "",
    "",
    "Uma briga durante os treinamentos entre estes dois jogadores tumultuou o elenco. Esperamos que daqui "
    "pra frente as coisas acalmem.",
    "Os dois jogadores partiram para a briga depois de uma dividida no treino. A diretoria exige que as "
    "coisas se acalmem no clube.",
    "A fase do time não anda nada bem, e os torcedores resolveram tumultuar o centro de treinamento do time, "
    "o resultado é que o jogador acabou brigando fisicamente com membros da torcida organizada.",
    "Na chega do time ao centro de treinamento o jogador foi hostilizado pela torcida e acabou sendo "
    "agredido.",
    "",
    "Estou sendo submetido à um esforço excessivo. Esta situação está me deixando descontente com a sua "
    "comissão técnica. Gostaria de ser poupado por 1 ou mais jogos.",
    "Eu não sou burro de carga! Você está me escalando sem eu ter condições físicas ideais, este excesso de "
    "jogos está me deixando descontente. Gostaria de ser poupado por 1 ou mais jogos.",
    "",
    "",
    "",
    "Fico muito contente com este bom aumento concedido por esta competente diretoria. Mostrarei em campo "
    "toda minha gratidão!",
    "",
    "O jogador que estava à venda foi vendido por ",
    "Há rumores que você será convidado para dirigir alguma seleção que disputará a copa em breve, nos da "
    "diretoria já estamos recebendo algumas informações. Em breve você deverá receber os convites.",
    "O jogador termina seu contrato em menos de 3 semanas.",
    "O jogador teve seu contrato encerrado.",
    "Bem vind@ ao nosso clube. Aqui você receberá informações sobre os seus jogadores, comunicados etc. Não "
    "deixe de ler o arquivo README.md, na pasta principal do jogo (a mesma do scripts/jogar.sh): ele explica "
    "como escalar o time, negociar jogadores, cuidar das finanças e marcar amistosos. Boa sorte!",
    "O jogador teve seu contrato de empréstimo encerrado. Mas como você tem o limite de 30 jogadores ele só "
    "poderá voltar quando tiver um lugar no elenco.",
    "Parabéns pela vitória no classíco! Vencer campeonatos é importante, vencer clássicos mais ainda!",
    "Parabéns pela vitória no classíco! Ganhar do rival tem sempre um gostinho especial!",
    "Derrotar nosso rival é sempre uma meta a ser alcançada, parabéns!",
    "Ganhar um campeonato é ótimo, mas derrotar nosso rival no clássico é melhor ainda!",
};

// Sender labels indexed by `remetente`: index 0 is empty and matches the "sends nothing" sender,
// and index 3 gets the player's name appended by `remetente_email`.
constexpr std::array<const char*, 6> remetentes = {"",          "Diretoria", "Torcida",
                                                   "Jogador: ", "Imprensa",  "Dep. Médico"};

// Sender, subject and body of a kind and variant; the draws come from the world's generator, subject
// before body. Sender 0: the catalogue sends nothing.
struct modelo_ {
    std::int32_t remetente = 0;
    // Index into `assuntos`; `assunto_email` also uses it to choose which names surround the text.
    std::int32_t assunto = 0;
    // Index into `corpos`; 0 leaves the body empty.
    std::int32_t corpo = 0;
};

// Body of a suspension of n matches, 0 for a length without its own texts.
std::int32_t corpo_suspensao(Mundo& m, std::int32_t n) {
    // Only suspensions of 2, 3, 5 and 10 matches have their own texts; a 3-match suspension draws
    // from body 7 upward, a 10-match one is always body 2. Any other length still yields a message
    // from the board, but with body 0, so its body shows empty.
    switch (n) {
    case 2:
        return 12 + m.Random(6);
    case 3:
        return 7 + m.Random(5);
    case 5:
        return 4 + m.Random(2);
    case 10:
        return 2;
    default:
        return 0;
    }
}

// Body of an injury of w weeks, 0 for a length without its own texts.
std::int32_t corpo_lesao(Mundo& m, std::int32_t w) {
    // Injury lengths map to bands of bodies: 2 weeks from 25, 3 from 28, 4 from 30, 5–6 from 32, 7
    // from 36, 8–10 from 38, 15–20 from 42. Lengths of 11–14 or over 20 weeks get body 0: the
    // medical message is still sent, with an empty body.
    if (w == 2) return 25 + m.Random(3);
    if (w == 3) return 28 + m.Random(2);
    if (w == 4) return 30 + m.Random(2);
    if (w >= 5 && w <= 6) return 32 + m.Random(4);
    if (w == 7) return 36 + m.Random(2);
    if (w >= 8 && w <= 10) return 38 + m.Random(4);
    if (w >= 15 && w <= 20) return 42 + m.Random(4);
    return 0;
}

// Returns the default record (sender 0) for any kind or variant the catalogue lacks, which
// `envia_email` treats as "send nothing". Each random draw here advances the world's generator, so
// every extra call changes the next draws.
modelo_ modelo(Mundo& m, std::int32_t tipo, std::int32_t variante) {
    switch (tipo) {
    case email_boas_vindas:
        if (variante == 0) return {remetente_diretoria, 1, 73};
        if (variante == 1) return {remetente_diretoria, 1, 1};
        return {};
    case email_suspensao:
        // A suspension of 1 match or less sends no message.
        if (variante <= 1) return {};
        return {remetente_diretoria, 2, corpo_suspensao(m, variante)};
    case email_jogador:
        switch (variante) {
        case email_agradecimento:
            return {remetente_jogador, 10, 67};
        case email_reclamacao:
            // Complaints and tiredness share subject 11 ("Reclamação") but draw from different
            // body ranges.
            return {remetente_jogador, 11, 53 + m.Random(2)};
        case email_briga:
            return {remetente_jogador, 13, 57 + m.Random(2)};
        case email_torcida:
            return {remetente_jogador, 14, 59 + m.Random(2)};
        case email_cansaco:
            return {remetente_jogador, 11, 62 + m.Random(2)};
        default:
            return {};
        }
    case email_lesao:
        if (variante <= 1) return {};
        return {remetente_medico, 4, corpo_lesao(m, variante)};
    case email_goleada: {
        // Drawing the subject into a local first fixes its draw before the body's, keeping the
        // order the header promises.
        const std::int32_t assunto = 5 + m.Random(3);
        return {remetente_torcida, assunto, 46 + m.Random(3)};
    }
    case email_imprensa:
        // Variant 0 is signed by the press; variant 1, the invitations rumour, comes from the
        // board.
        if (variante == 0) return {remetente_imprensa, 8, 22 + m.Random(3)};
        if (variante == 1) return {remetente_diretoria, 16, 70};
        return {};
    case email_racha:
        return {remetente_diretoria, 9, 51 + m.Random(2)};
    case email_venda:
        return {remetente_diretoria, 15, 69};
    case email_contrato:
        if (variante == 0) return {remetente_diretoria, 17, 71};
        if (variante == 1) return {remetente_diretoria, 18, 72};
        return {};
    case email_emprestimo_cheio:
        return {remetente_diretoria, 19, 74};
    case email_classico: {
        // Only variants 1 and 2 send. The board's bodies start at 75 and the fans' at 77, and both
        // draw the subject from 20 upward.
        if (variante != 1 && variante != 2) return {};
        const std::int32_t assunto = 20 + m.Random(2);
        const std::int32_t base = variante == 1 ? 75 : 77;
        return {variante == 1 ? remetente_diretoria : remetente_torcida, assunto, base + m.Random(2)};
    }
    default:
        return {};
    }
}

// An index outside the player list gives an empty name, so a subject that calls for a missing
// player still builds.
std::string nome_jogador(const Mundo& m, std::int32_t p) {
    return indice_valido(m.jogadores, p) ? m.jogadores[static_cast<std::size_t>(p)].nome.utf8()
                                         : std::string();
}

std::string nome_clube(const Mundo& m, std::int32_t c) {
    return indice_valido(m.times, c) ? m.times[static_cast<std::size_t>(c)].nome.utf8() : std::string();
}

// Grows the per-club index when clubs were added after it was sized. A message whose club is not a
// valid index, such as one detached with club -1, is left out of the index. `email` must already
// be a valid position in `m.emails`.
void indexa(Mundo& m, std::int32_t email) {
    const std::int32_t clube = m.emails[static_cast<std::size_t>(email)].clube;
    if (!indice_valido(m.times, clube)) return;
    if (m.emails_por_clube.size() < m.times.size()) m.emails_por_clube.resize(m.times.size());
    m.emails_por_clube[static_cast<std::size_t>(clube)].push_back(email);
}

} // namespace

// The club and the sale checks come before `modelo`, so a refused message consumes no random
// draws. The returned index is the message's position in `m.emails`.
std::int32_t envia_email(Mundo& m, std::int32_t clube, std::int32_t tipo, std::int32_t variante,
                         std::int32_t valor, std::int32_t segundo, std::int32_t jogador) {
    if (!indice_valido(m.times, clube)) return -1;
    if (tipo == email_venda && jogador < 1) return -1;
    const modelo_ md = modelo(m, tipo, variante);
    if (md.remetente == 0) return -1;
    email_ e;
    e.clube = clube;
    e.data = data_do_dia(m);
    e.remetente = md.remetente;
    e.assunto = md.assunto;
    e.corpo = md.corpo;
    e.jogador = jogador;
    e.segundo = segundo;
    e.valor = valor;
    // Every suspension message opens the fine question, which stays open until `responde_multa`
    // answers it.
    e.multa_pendente = tipo == email_suspensao ? 1 : 0;
    m.emails.push_back(e);
    const auto indice = static_cast<std::int32_t>(m.emails.size() - 1);
    indexa(m, indice);
    return indice;
}

// Only lowers dates: a message dated 30 with `data` 25 becomes 25, one dated 20 stays 20.
void data_emails_ate(Mundo& m, double data) {
    for (email_& e : m.emails)
        e.data = std::min(e.data, data);
}

const char* texto_assunto(std::int32_t assunto) {
    return indice_valido(assuntos, assunto) ? assuntos[static_cast<std::size_t>(assunto)] : "";
}

const char* texto_corpo(std::int32_t corpo) {
    return indice_valido(corpos, corpo) ? corpos[static_cast<std::size_t>(corpo)] : "";
}

// The subject number decides where the names go. `segundo` is read as a club for subjects 8 and 15
// (the destination or buyer) and as a player for subject 13 (the other fighter). Any subject not
// listed shows its text alone.
std::string assunto_email(const Mundo& m, const email_& e) {
    const std::string assunto = texto_assunto(e.assunto);
    switch (e.assunto) {
    case 1:
        return assunto + nome_clube(m, e.clube);
    case 2:
    case 4:
    case 19:
        return nome_jogador(m, e.jogador) + assunto;
    case 8:
    case 15:
        return nome_jogador(m, e.jogador) + assunto + nome_clube(m, e.segundo);
    case 9:
    case 14:
    case 16:
    case 17:
    case 18:
        return assunto + nome_jogador(m, e.jogador);
    case 13:
        return assunto + nome_jogador(m, e.jogador) + " e " + nome_jogador(m, e.segundo);
    default:
        return assunto;
    }
}

// An out-of-range sender gives an empty string rather than reading outside the table.
std::string remetente_email(const Mundo& m, const email_& e) {
    if (!indice_valido(remetentes, e.remetente)) return std::string();
    std::string r = remetentes[static_cast<std::size_t>(e.remetente)];
    if (e.remetente == remetente_jogador) r += nome_jogador(m, e.jogador);
    return r;
}

// Only body 69, the sale, takes a number: `valor` written as money in words is appended after
// "vendido por ".
std::string corpo_email(const Mundo&, const email_& e) {
    std::string r = texto_corpo(e.corpo);
    if (e.corpo == 69) r += dinheiro_extenso(e.valor);
    return r;
}

// Messages are indexed in the order they were appended, so copying the list reversed gives newest
// first.
std::vector<std::int32_t> emails_do_clube(const Mundo& m, std::int32_t clube) {
    if (!indice_valido(m.emails_por_clube, clube)) return {};
    const std::vector<std::int32_t>& lista = m.emails_por_clube[static_cast<std::size_t>(clube)];
    return {lista.rbegin(), lista.rend()};
}

// Counting also ages the inbox: an unread message is marked read once today is more than
// `dias_para_ler` days past its date. With today at 25, a message of day 10 (15 days old) is
// marked read and not counted, while one of day 11 (exactly 14) still counts.
std::int32_t conta_nao_lidos(Mundo& m, std::int32_t clube) {
    if (!indice_valido(m.emails_por_clube, clube)) return 0;
    const double hoje = data_do_dia(m);
    std::int32_t n = 0;
    for (std::int32_t i : m.emails_por_clube[static_cast<std::size_t>(clube)]) {
        email_& e = m.emails[static_cast<std::size_t>(i)];
        if (e.lido) continue;
        if (hoje - e.data > dias_para_ler)
            e.lido = 1;
        else
            ++n;
    }
    return n;
}

std::string texto_noticias(std::int32_t nao_lidos) {
    if (nao_lidos <= 0) return "<shad>Sem novas notícias</shad>";
    if (nao_lidos == 1) return "<shad>1 notícia não lida</shad>";
    return "<shad>" + std::to_string(nao_lidos) + " notícias não lidas</shad>";
}

void marca_lido(Mundo& m, std::int32_t email) {
    if (indice_valido(m.emails, email)) m.emails[static_cast<std::size_t>(email)].lido = 1;
}

// The question is closed and recorded as "not fined" before any other check, so a "Não", a missing
// player or club, a player who changed clubs or a zero fine all end it as 2. Only a positive fine
// turns it into 1.
std::int32_t responde_multa(Mundo& m, std::int32_t email, bool multar) {
    if (!indice_valido(m.emails, email)) return 0;
    email_& e = m.emails[static_cast<std::size_t>(email)];
    if (!e.multa_pendente) return 0;
    e.multa_pendente = 0;
    e.resposta_multa = 2;
    if (!multar || !indice_valido(m.jogadores, e.jogador) || !indice_valido(m.times, e.clube)) return 0;
    const jogador_& j = m.jogadores[static_cast<std::size_t>(e.jogador)];
    // A player sold or moved since the suspension pays nothing to his old club.
    if (j.time != e.clube) return 0;
    // The fine is `j.salario` × 30 divided by 100 × `escala_dinheiro`, rounded by `rnd_fracao`,
    // which converts the salary's scaled units into whole units.
    const auto multa =
        static_cast<std::int32_t>(rnd_fracao(j.salario * percentual_multa, 100 * escala_dinheiro));
    if (multa <= 0) return 0;
    e.resposta_multa = 1;
    // Money in for the club: it lessens the season's miscellaneous spending.
    lanca(m, e.clube, &financas_::diversos, multa);
    return multa;
}

// The messages stay in `m.emails`, so every other message keeps its index. With club -1 they are
// no longer shown or indexed, and the club's list is emptied.
void desliga_emails(Mundo& m, std::int32_t clube) {
    if (!indice_valido(m.emails_por_clube, clube)) return;
    std::vector<std::int32_t>& lista = m.emails_por_clube[static_cast<std::size_t>(clube)];
    for (std::int32_t i : lista)
        m.emails[static_cast<std::size_t>(i)].clube = -1;
    lista.clear();
}

// `assign` resizes the index to the current clubs and empties every list. Re-adding the messages
// in list order restores the oldest-first order that `emails_do_clube` reverses, and detached
// messages are skipped by `indexa`.
void reconstroi_indice_emails(Mundo& m) {
    m.emails_por_clube.assign(m.times.size(), {});
    for (std::size_t i = 0; i < m.emails.size(); ++i)
        indexa(m, static_cast<std::int32_t>(i));
}
