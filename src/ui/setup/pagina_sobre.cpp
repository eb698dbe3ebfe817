/*
 * Builds the "about" page as one fixed HTML string and writes it to disk as UTF-8 so a browser can
 * open it. grava_pagina_sobre creates the folder, writes through QSaveFile and hands back the path
 * only after the commit succeeds, so an empty result means there is no page to open.
 */
#include "setup/pagina_sobre.h"

#include <QDir>
#include <QSaveFile>

// The whole document is a raw string literal; its utf-8 meta charset matches the toUtf8 encoding
// grava_pagina_sobre writes, so the accented Portuguese text shows correctly.
QString pagina_sobre_html() {
    return QStringLiteral(R"(<!DOCTYPE html>
<html lang="pt-BR">
<head>
<meta charset="utf-8">
<title>Sobre o Quintavo</title>
<style>
  body { font-family: "Liberation Sans", Arial, sans-serif; background: #17452a; color: #f4f4ec;
         max-width: 44em; margin: 2em auto; padding: 0 1.2em; line-height: 1.5; }
  h1 { color: #f2c230; margin-bottom: 0.2em; }
  h2 { color: #f2c230; font-size: 1.1em; margin-top: 1.6em; }
  .sub { color: #cfe3cf; margin-top: 0; }
  code { background: #0d2e1b; padding: 0.1em 0.35em; border-radius: 3px; }
</style>
</head>
<body>
<h1>Quintavo 2015</h1>
<p class="sub">Um jogo de gerenciamento de futebol.</p>
<p>Você é o técnico de um clube: escala o time, escolhe a tática, compra, vende e empresta jogadores,
renova contratos, pega empréstimos no banco, amplia o estádio e promove jogadores da base, enquanto a
diretoria e a torcida julgam o seu trabalho. Até dez técnicos podem dividir o mesmo jogo no mesmo
computador.</p>
<h2>O mundo do jogo</h2>
<p>Os clubes, jogadores, escudos, camisas, bandeiras e sons são todos fictícios, criados pelo próprio
jogo. Nenhum clube ou jogador real faz parte da base.</p>
<h2>Onde ficam os arquivos</h2>
<p>A pasta do jogo (times, imagens, sons e jogos salvos) fica na pasta de dados do usuário e é preenchida
com a base padrão na primeira vez que o jogo roda; a opção <code>--pasta</code> escolhe outra. As opções
ficam no arquivo <code>quintavo.ini</code>, na pasta de configuração do usuário.</p>
<h2>Sorteios repetíveis</h2>
<p>Para repetir exatamente um jogo, fixe a semente dos sorteios com <code>--semente N</code> ou com a
variável de ambiente <code>QUINTAVO_SEMENTE</code>.</p>
</body>
</html>
)");
}

QString grava_pagina_sobre(const QString& pasta) {
    // mkpath also succeeds when the folder already exists, so only a folder that cannot be created
    // stops the write.
    if (!QDir().mkpath(pasta)) return {};
    const QString caminho = QDir(pasta).filePath(QStringLiteral("sobre.html"));
    // QSaveFile writes to a temporary file and replaces sobre.html only on commit, so a failed
    // write leaves any earlier page intact.
    QSaveFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly)) return {};
    arquivo.write(pagina_sobre_html().toUtf8());
    // The byte count from write is not checked here; commit returns false after a write error, and
    // the empty string is returned then.
    return arquivo.commit() ? caminho : QString();
}
