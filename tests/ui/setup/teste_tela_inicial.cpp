/*
 * Tests the start screen. Building tela_inicial from a sessao loads the session's sounds, options,
 * seed and pictures into it. The screen then offers its menu entries, a link area, an exit area
 * and a one-time large-font notice. The fixture writes a temporary game folder and installs
 * tocador_gravador as the sound back end, so a test reads the opened aliases from abertos instead
 * of playing audio. Each test builds the screen after SetUp has filled s, then checks either the
 * screen itself or what its construction left in s.
 */
#include "setup/tela_inicial.h"

#include "../foto.h"
#include "persistence/opcoes.h"
#include "setup/imagens_inicio.h"
#include "widgets/botao_imagem.h"

#include <QCoreApplication>

#include <QMessageBox>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// Sound back end that only records: each alias given to abre is appended to the vector it points
// to and reported as opened, without reading the file, and toca ignores its alias. The vector
// belongs to the fixture and must outlive this object.
struct tocador_gravador : tocador_som {
    std::vector<std::string>* abertos;
    explicit tocador_gravador(std::vector<std::string>* a) : abertos(a) {}
    bool abre(const fs::path&, const std::string& alias) override {
        abertos->push_back(alias);
        return true;
    }
    void toca(const std::string&) override {}
};

// Delivers a left press and then a release at p, in w's coordinates, straight to w with sendEvent,
// so whatever the click triggers has already happened when this returns. The release carries no
// buttons held, as a real release does.
void clica(QWidget& w, QPoint p) {
    QMouseEvent aperta(QEvent::MouseButtonPress, p, w.mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                       Qt::NoModifier);
    QMouseEvent solta(QEvent::MouseButtonRelease, p, w.mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &aperta);
    QCoreApplication::sendEvent(&w, &solta);
}

// A game folder with one sound, the flags of countries 0..30 (31 missing) and an options file.
class tela_inicial_teste : public ::testing::Test {
  protected:
    // The wave file holds only four bytes, which is enough because the recording back end never
    // reads it; whether the file exists is what decides if the sound is opened. Flag 31 is left
    // out so that country takes the default picture.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        s.pasta = fs::path(dir.path().toStdString());
        fs::create_directories(s.pasta / "sons");
        fs::create_directories(s.pasta / "img" / "flags");
        std::ofstream(s.pasta / "sons" / "gol1.wav") << "RIFF";
        QImage bandeira(30, 20, QImage::Format_RGB32);
        bandeira.fill(Qt::blue);
        for (int i = 0; i <= 30; ++i)
            ASSERT_TRUE(bandeira.save(
                QString::fromStdString((s.pasta / "img" / "flags" / (std::to_string(i) + ".png")).string())));
        s.arquivo_opcoes = s.pasta / "quintavo.ini";
        grava_opcao(s.arquivo_opcoes, "opdes", "1");
        grava_opcao(s.arquivo_opcoes, "opdesc", "3");
        s.semente = 1234;
        s.sons = som(std::make_unique<tocador_gravador>(&abertos));
    }

    QTemporaryDir dir;
    // Members are destroyed in reverse order, so s, which owns the recording back end, goes before
    // the vector that back end writes to, and the folder goes last.
    std::vector<std::string> abertos;
    sessao s;
};

} // namespace

TEST_F(tela_inicial_teste, janela_sem_borda_com_tres_entradas) {
    tela_inicial t(s);
    EXPECT_EQ(t.size(), QSize(514, 288));
    EXPECT_TRUE(t.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(t.windowTitle(), "Quintavo 2015");
    const std::pair<const char*, const char*> entradas[] = {
        {"novo_jogo", "Novo Jogo"}, {"carregar_jogo", "Carregar Jogo"}, {"editor_equipes", "Editor Equipes"}};
    for (const auto& [nome, texto] : entradas) {
        auto* b = t.findChild<botao_imagem*>(QString::fromLatin1(nome));
        ASSERT_NE(b, nullptr) << nome;
        // "Novo Jogo" and "Carregar Jogo" open their screens; the editor waits for its own.
        const bool pronta = std::string_view(nome) != "editor_equipes";
        EXPECT_EQ(b->isEnabled(), pronta) << nome;
        EXPECT_EQ(b->accessibleName(), QString::fromUtf8(texto));
        EXPECT_EQ(b->toolTip(), pronta ? QString() : QString::fromUtf8("Disponível em breve"));
        EXPECT_EQ(b->size(), QSize(180, 50));
        EXPECT_TRUE(t.rect().contains(b->geometry())) << nome;
        // The entries stay clear of the link and exit areas, where a click opens the page or
        // closes the window, as the click test below shows.
        EXPECT_FALSE(b->geometry().intersects(area_saida_inicio));
        EXPECT_FALSE(b->geometry().intersects(area_link_inicio));
    }
    t.show();
    salva_foto(t, QStringLiteral("tela_inicial"));
    // The menu pictures as they look when the entries are enabled, normal and under the mouse.
    QWidget quadro;
    quadro.resize(380, 60);
    botao_imagem normal(desenha_botao_menu("Carregar Jogo", false), {}, &quadro);
    botao_imagem destaque(desenha_botao_menu("Carregar Jogo", true), {}, &quadro);
    // Two 180 by 50 buttons at x 5 and x 195 leave a 5 pixel border and a 10 pixel gap: 5 + 180 +
    // 10 + 180 + 5 = 380, the frame's width.
    normal.setGeometry(5, 5, 180, 50);
    destaque.setGeometry(195, 5, 180, 50);
    salva_foto(quadro, QStringLiteral("botoes_menu"));
    // grab returns device pixels; dividing by the pixel ratio brings the size back to 514 by 288
    // logical pixels on a high-density screen too.
    const QImage foto = t.grab().toImage();
    EXPECT_EQ(foto.size() / foto.devicePixelRatio(), QSize(514, 288));
}

TEST_F(tela_inicial_teste, passos_de_partida) {
    tela_inicial t(s);
    // Only the sound whose file exists was opened.
    EXPECT_EQ(abertos, std::vector<std::string>{"gol"});
    // The seed set in SetUp reaches the world's generator, and opdes and opdesc come from the
    // options file written there.
    EXPECT_EQ(s.mundo.rng.semente(), 1234u);
    EXPECT_EQ(s.mundo.estado.opdes, 1);
    EXPECT_EQ(s.mundo.estado.opdesc, 3);
    EXPECT_EQ(s.mundo.estado.quarta_regional, 0);
    EXPECT_FALSE(s.mundo.arbitros.empty());
    // Every country has a flag; the missing one takes the default picture.
    ASSERT_EQ(s.recursos.bandeiras.size(), 202u);
    ASSERT_EQ(s.recursos.bandeiras_lista.size(), 202u);
    EXPECT_FALSE(s.recursos.bandeira_padrao_usada[30]);
    // 31.png was not written, so country 31 falls back to bandeira_padrao while country 30 keeps
    // its blue file.
    EXPECT_TRUE(s.recursos.bandeira_padrao_usada[31]);
    EXPECT_EQ(s.recursos.bandeiras[31].toImage(), bandeira_padrao().toImage());
    EXPECT_EQ(s.recursos.bandeiras[30].toImage().pixelColor(5, 5), QColor(Qt::blue));
    for (const auto& b : s.recursos.bandeiras_lista)
        EXPECT_EQ(b.size(), QSize(18, 18));
    ASSERT_EQ(s.recursos.bandeiras_estados.size(), 27u);
    EXPECT_EQ(s.recursos.bandeiras_estados[0].size(), QSize(20, 14));
    EXPECT_TRUE(s.recursos.ladrilho.isNull()) << "sem img/f01.jpg não há ladrilho";
}

TEST_F(tela_inicial_teste, area_de_saida_fecha_e_link_abre_a_pagina) {
    tela_inicial t(s);
    std::vector<QUrl> abertas;
    t.define_abridor_links([&](const QUrl& u) {
        abertas.push_back(u);
        return true;
    });
    t.show();
    // define_abridor_links replaced the system opener above, so the click only records the URL;
    // sobre.html must exist as a real file.
    clica(t, area_link_inicio.center());
    ASSERT_EQ(abertas.size(), 1u);
    EXPECT_TRUE(abertas[0].isLocalFile());
    EXPECT_TRUE(QFileInfo(abertas[0].toLocalFile()).isFile());
    EXPECT_TRUE(abertas[0].toLocalFile().endsWith("sobre.html"));
    clica(t, QPoint(100, 150)); // neither area
    EXPECT_TRUE(t.isVisible());
    // The exit area's top-left corner already counts as inside; the click hides the window and
    // opens no further link.
    clica(t, area_saida_inicio.topLeft());
    EXPECT_FALSE(t.isVisible());
    EXPECT_EQ(abertas.size(), 1u);
}

TEST_F(tela_inicial_teste, aviso_de_fontes_grandes_uma_vez_por_execucao) {
    // 96 and 96.2 need no notice while 120 and 72 do, so the check tolerates a small drift around
    // 96 and flags departures both up and down.
    EXPECT_FALSE(tela_inicial::precisa_aviso_fontes(96));
    EXPECT_FALSE(tela_inicial::precisa_aviso_fontes(96.2));
    EXPECT_TRUE(tela_inicial::precisa_aviso_fontes(120));
    EXPECT_TRUE(tela_inicial::precisa_aviso_fontes(72));
    tela_inicial t(s);
    // A normal resolution shows nothing and does not use up the single notice.
    EXPECT_FALSE(t.avisa_fontes(96));
    EXPECT_FALSE(t.aviso_fontes_mostrado());
    // avisa_fontes returns true when it opens the box, a child named aviso_fontes that the test
    // can find and close.
    EXPECT_TRUE(t.avisa_fontes(120));
    auto* aviso = t.findChild<QMessageBox*>("aviso_fontes");
    ASSERT_NE(aviso, nullptr);
    EXPECT_EQ(aviso->windowTitle(), "Quintavo 2010");
    EXPECT_EQ(aviso->text(),
              QString::fromUtf8(
                  "O seu sistema está usando fontes grandes, o que deixará as telas do jogo cortadas."));
    aviso->close();
    // Once shown, the notice stays marked for this screen, so the same large resolution now
    // returns false.
    EXPECT_FALSE(t.avisa_fontes(120)) << "só uma vez";
}
