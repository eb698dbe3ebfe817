/*
 * Writes one PNG per country id, 0 to 201, into "img/flags" under the output folder. For each id
 * it copies the flag package's file when the package folder exists and the id has a code in the
 * table. Otherwise, or when the copy fails, it draws a 320x240 image with Qt instead. The result
 * counts the copied and drawn flags, and its ok flag is cleared only when a drawn image fails to
 * save.
 */
#include "bandeiras.h"

#include <QImage>
#include <QPainter>
#include <array>
#include <cmath>
#include <system_error>

#include "letras.h"
#include "selecoes.h"
#include "textos.h"
#include "world/nomes.h"

namespace {

// Country id → flag file of the package, in country-id order.
constexpr std::array<std::string_view, 202> codigos{
    "af", "za",     "al", "de", "ad", "ao", "ai", "ag", "cw", "sa", "dz", "ar", "am", "aw", "au",        "at",
    "az", "bs",     "bh", "bd", "bb", "be", "bz", "bj", "bm", "by", "bo", "ba", "bw", "br", "bn",        "bg",
    "bf", "bi",     "bt", "cv", "cm", "kh", "ca", "qa", "kz", "td", "cl", "cn", "cy", "tl", "co",        "cg",
    "kp", "kr",     "ci", "cr", "hr", "cu", "dk", "dj", "dm", "eg", "sv", "ae", "ec", "er", "_scotland", "sk",
    "si", "es",     "ee", "et", "us", "fj", "fi", "ph", "fr", "ga", "gm", "gh", "ge", "gd", "gr",        "gt",
    "gy", "gn",     "gw", "gq", "ht", "nl", "hn", "hk", "hu", "ye", "ky", "ck", "fo", "sb", "vg",        "in",
    "id", "",       "ir", "iq", "ie", "",   "is", "il", "it", "me", "jm", "jp", "jo", "ke", "",          "kw",
    "la", "ls",     "lv", "lb", "ly", "lr", "li", "lt", "lu", "mo", "mk", "mg", "my", "mw", "mv",        "ml",
    "mt", "ma",     "mr", "mx", "mm", "mz", "md", "mc", "mn", "na", "np", "ni", "ne", "ng", "no",        "nz",
    "om", "_wales", "ps", "pa", "pg", "pk", "py", "pe", "pl", "pr", "pt", "kg", "cf", "cd", "do",        "cz",
    "ro", "rw",     "ru", "ws", "sm", "lc", "kn", "st", "vc", "sn", "sl", "rs", "sc", "sg", "sy",        "so",
    "lk", "sz",     "sd", "se", "ch", "sr", "tj", "th", "pf", "tw", "tz", "tg", "to", "tt", "tn",        "tm",
    "tr", "ua",     "ug", "uy", "uz", "vu", "ve", "vn", "zm", "zw",
};

// Drawn flags use the same size as the 320x240 package folder, so every flag in the output has the
// same size.
constexpr int largura = 320, altura = 240;

// England: St George's cross.
QImage inglaterra() {
    QImage img(largura, altura, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    const QColor vermelho(206, 17, 36);
    // Each bar is 48 px wide and centred, so the vertical bar spans x 136..184 and the horizontal
    // bar spans y 96..144.
    p.fillRect(QRectF(largura / 2.0 - 24, 0, 48, altura), vermelho);
    p.fillRect(QRectF(0, altura / 2.0 - 24, largura, 48), vermelho);
    return img;
}

// Northern Ireland: a red saltire on white.
QImage irlanda_norte() {
    QImage img(largura, altura, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // A flat cap stops the 34 px diagonals at the image edges instead of letting them run past the
    // corners.
    p.setPen(QPen(QColor(200, 16, 46), 34, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(0, 0), QPointF(largura, altura));
    p.drawLine(QPointF(largura, 0), QPointF(0, altura));
    return img;
}

// Kosovo: a gold land shape on blue under six white stars.
QImage kosovo() {
    QImage img(largura, altura, QImage::Format_RGB32);
    img.fill(QColor(36, 74, 165));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(208, 167, 43));
    QPolygonF terra;
    terra << QPointF(118, 110) << QPointF(150, 96) << QPointF(186, 104) << QPointF(206, 128)
          << QPointF(196, 168) << QPointF(168, 190) << QPointF(138, 180) << QPointF(120, 150);
    p.drawPolygon(terra);
    p.setBrush(Qt::white);
    // The six stars are placed every 24 px from x=100. Their y is lifted by the distance from the
    // middle (k=0 gives 80-15=65, k=2 gives 77), so they form an arc above the shape.
    for (int k = 0; k < 6; ++k) {
        const double x = 100 + k * 24;
        const double y = 80 - std::abs(k - 2.5) * 6;
        QPolygonF estrela;
        for (int i = 0; i < 10; ++i) {
            // Ten points alternate between the outer radius 9 and the inner radius 3.8, every 36°
            // starting from the top.
            const double r = i % 2 == 0 ? 9 : 3.8;
            const double a = -M_PI / 2 + i * M_PI / 5;
            estrela << QPointF(x + r * std::cos(a), y + r * std::sin(a));
        }
        p.drawPolygon(estrela);
    }
    return img;
}

// A plain flag with the country's first letters, for a country without a flag picture.
QImage padrao(int pais) {
    QImage img(largura, altura, QImage::Format_RGB32);
    img.fill(QColor(236, 236, 236));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(150, 150, 150), 8));
    p.drawRect(QRectF(4, 4, largura - 8, altura - 8));
    // The letters come from sigla_selecao, so any id gets a readable placeholder.
    desenha_letras(p, QRectF(60, 70, 200, 100), sigla_selecao(pais), QColor(110, 110, 110), 10);
    return img;
}

} // namespace

// Ids outside 0..201 give "", the same as a country the package lacks, so callers handle both
// cases the same way.
std::string_view codigo_bandeira(int pais) {
    return pais >= 0 && pais < static_cast<int>(codigos.size()) ? codigos[static_cast<std::size_t>(pais)]
                                                                : "";
}

std::filesystem::path pasta_bandeiras() {
    // The 320x240 folder is tried first. The error_code overload turns a filesystem error into
    // "not found" instead of an exception.
    for (const char* p : {"/usr/share/iso-flags-png-320x240", "/usr/share/iso-flags-png"}) {
        std::error_code erro;
        if (std::filesystem::is_directory(p, erro)) return p;
    }
    return {};
}

resultado_bandeiras grava_bandeiras(const std::filesystem::path& saida) {
    resultado_bandeiras r;
    const std::filesystem::path origem = pasta_bandeiras();
    const std::filesystem::path destino = saida / "img" / "flags";
    // The loop bound matches the 202 entries of the code table.
    for (int pais = 0; pais < 202; ++pais) {
        const std::filesystem::path alvo = destino / (std::to_string(pais) + ".png");
        const std::string_view codigo = codigo_bandeira(pais);
        std::error_code erro;
        // A failed copy, for example a missing file, does not clear ok; control falls through and
        // the flag is drawn instead.
        if (!origem.empty() && !codigo.empty()) {
            const std::filesystem::path arquivo = origem / (std::string(codigo) + ".png");
            if (std::filesystem::copy_file(arquivo, alvo, std::filesystem::copy_options::overwrite_existing,
                                           erro)) {
                ++r.copiadas;
                continue;
            }
        }
        // Ids 97, 101 and 110 have "" in the code table, so these three are always drawn with
        // their own pictures; every other id without a flag gets the placeholder.
        const QImage img = pais == 97    ? inglaterra()
                           : pais == 101 ? irlanda_norte()
                           : pais == 110 ? kosovo()
                                         : padrao(pais);
        // The save runs before "&& r.ok", so every image is still written after an earlier
        // failure, and ok stays false once any save has failed.
        r.ok = img.save(QString::fromStdString(alvo.string()), "PNG") && r.ok;
        ++r.desenhadas;
    }
    return r;
}
