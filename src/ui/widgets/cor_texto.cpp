/*
 * Parses colour text and converts between QColor and packed 0x00BBGGRR integers. le_cor trims the
 * text and tries the forms in a fixed order: '#' hexadecimal, '$' hexadecimal, the table of
 * cl-prefixed names, and last Qt's colour names limited to ASCII letters. The '$' form and the
 * table both keep red in the low byte, so both go through de_bgr. The '#' form keeps red in the
 * high byte.
 */
#include "widgets/cor_texto.h"

#include <array>

namespace {

struct cor_nomeada {
    const char* nome;
    unsigned bgr; // 0x00BBGGRR
};

// The standard colour names and their values.
constexpr std::array<cor_nomeada, 22> cores_nomeadas{{
    {"clBlack", 0x000000},      {"clMaroon", 0x000080},  {"clGreen", 0x008000}, {"clOlive", 0x008080},
    {"clNavy", 0x800000},       {"clPurple", 0x800080},  {"clTeal", 0x808000},  {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},     {"clRed", 0x0000FF},     {"clLime", 0x00FF00},  {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},       {"clFuchsia", 0xFF00FF}, {"clAqua", 0xFFFF00},  {"clWhite", 0xFFFFFF},
    {"clMoneyGreen", 0xC0DCC0}, {"clSkyBlue", 0xF0CAA6}, {"clCream", 0xF0FBFF}, {"clMedGray", 0xA4A0A0},
    {"clLtGray", 0xC0C0C0},     {"clDkGray", 0x808080},
}};

QColor de_bgr(unsigned bgr) {
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

// Accepts 1 to 8 hexadecimal digits in either case, so the value fits in 32 bits. An empty view or
// any other character gives nullopt.
std::optional<unsigned> hexadecimal(QStringView digitos) {
    if (digitos.isEmpty() || digitos.size() > 8) return std::nullopt;
    unsigned valor = 0;
    for (QChar c : digitos) {
        int d = -1;
        if (c >= u'0' && c <= u'9')
            d = c.unicode() - u'0';
        else if (c >= u'a' && c <= u'f')
            d = c.unicode() - u'a' + 10;
        else if (c >= u'A' && c <= u'F')
            d = c.unicode() - u'A' + 10;
        if (d < 0) return std::nullopt;
        valor = valor * 16 + static_cast<unsigned>(d);
    }
    return valor;
}

} // namespace

std::optional<QColor> le_cor(QStringView texto) {
    texto = texto.trimmed();
    if (texto.startsWith(u'#')) {
        // #RRGGBB, or the short #RGB.
        auto valor = hexadecimal(texto.mid(1));
        if (!valor) return std::nullopt;
        // The length includes the '#': 7 means six digits, with red in the high byte. Any length
        // other than 7 or 4 falls through to nullopt.
        if (texto.size() == 7) return QColor((*valor >> 16) & 0xFF, (*valor >> 8) & 0xFF, *valor & 0xFF);
        // Each digit times 17 repeats the digit. Example: '#1a3' gives valor 0x1A3, so red 1*17 =
        // 17, green 10*17 = 170 and blue 3*17 = 51.
        if (texto.size() == 4)
            return QColor(((*valor >> 8) & 0xF) * 17, ((*valor >> 4) & 0xF) * 17, (*valor & 0xF) * 17);
        return std::nullopt;
    }
    if (texto.startsWith(u'$')) {
        auto valor = hexadecimal(texto.mid(1));
        // The high byte marks system colours, which have no fixed value.
        if (!valor || (*valor >> 24) != 0) return std::nullopt;
        return de_bgr(*valor);
    }
    for (const auto& c : cores_nomeadas)
        if (texto.compare(QLatin1String(c.nome), Qt::CaseInsensitive) == 0) return de_bgr(c.bgr);
    // Plain colour names as web pages write them ("white", "red").
    bool so_letras = !texto.isEmpty();
    for (QChar c : texto)
        so_letras = so_letras && c.isLetter() && c.unicode() < 128;
    if (so_letras && QColor::isValidColor(texto)) return QColor(texto.toString());
    return std::nullopt;
}

QColor cor_de_registro(std::int32_t valor) {
    // Casting to unsigned keeps the shifts defined for negative values, and the high byte is
    // ignored. Example: 0x00499494 gives red 0x94, green 0x94, blue 0x49.
    const auto v = static_cast<std::uint32_t>(valor);
    return QColor(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF),
                  static_cast<int>((v >> 16) & 0xFF));
}

std::int32_t registro_de_cor(const QColor& cor) {
    // toRgb first, so colours held in another spec yield RGB components. Alpha is dropped and the
    // high byte is always zero.
    const QColor c = cor.toRgb();
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(c.red()) |
                                     (static_cast<std::uint32_t>(c.green()) << 8) |
                                     (static_cast<std::uint32_t>(c.blue()) << 16));
}
