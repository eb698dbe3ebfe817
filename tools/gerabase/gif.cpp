/*
 * Writes a QImage as a one-frame GIF89a. Pixels are first mapped to palette indices. The header, a
 * 256-entry colour table, a transparency block and an image descriptor come next, followed by the
 * indices, which bits_lzw packs as 9-bit codes that grava_gif interleaves with clear codes.
 */
#include "gif.h"

#include <QColor>
#include <cstdint>
#include <fstream>
#include <map>
#include <vector>

namespace {

// Packs codes least-significant bit first, as GIF's LZW stream requires; at most 7 bits wait in
// acumulado_ between calls, so adding a 9-bit code never overflows it.
class bits_lzw {
  public:
    void escreve(unsigned codigo, int largura) {
        acumulado_ |= static_cast<std::uint32_t>(codigo) << n_;
        n_ += largura;
        while (n_ >= 8) {
            bytes_.push_back(static_cast<std::uint8_t>(acumulado_ & 0xFF));
            acumulado_ >>= 8;
            n_ -= 8;
        }
    }
    std::vector<std::uint8_t> fecha() {
        if (n_ > 0) bytes_.push_back(static_cast<std::uint8_t>(acumulado_ & 0xFF));
        acumulado_ = 0;
        n_ = 0;
        return bytes_;
    }

  private:
    std::vector<std::uint8_t> bytes_;
    std::uint32_t acumulado_ = 0;
    int n_ = 0;
};

// Little-endian 16-bit field, the byte order of every GIF size and position.
void u16(std::vector<std::uint8_t>& v, int x) {
    v.push_back(static_cast<std::uint8_t>(x & 0xFF));
    v.push_back(static_cast<std::uint8_t>((x >> 8) & 0xFF));
}

} // namespace

bool grava_gif(const QImage& imagem, const std::filesystem::path& caminho) {
    const QImage img = imagem.convertToFormat(QImage::Format_ARGB32);
    const int w = img.width(), h = img.height();
    if (w <= 0 || h <= 0 || w > 65535 || h > 65535) return false;

    // Palette: index 0 transparent, then the colours in order of appearance (quantised to 5 bits a channel
    // once more than 255 appear).
    std::map<QRgb, int> indice;
    std::vector<QRgb> paleta{0};
    std::vector<int> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const QRgb c = img.pixel(x, y);
            int i = 0;
            if (qAlpha(c) >= 128) {
                // Each channel is masked to its top five bits, so red 0x4D and 0x49 both key as
                // 0x48 and share one entry.
                QRgb chave = qRgb(qRed(c) & 0xF8, qGreen(c) & 0xF8, qBlue(c) & 0xF8);
                auto it = indice.find(chave);
                if (it == indice.end()) {
                    // After index 0 and 255 colours, an unseen colour takes the index of the map's
                    // first entry, its lowest key.
                    if (paleta.size() >= 256) {
                        it = indice.begin(); // palette full: reuse the first colour
                    } else {
                        it = indice.emplace(chave, static_cast<int>(paleta.size())).first;
                        paleta.push_back(chave);
                    }
                }
                i = it->second;
            }
            pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)] =
                i;
        }

    std::vector<std::uint8_t> out{'G', 'I', 'F', '8', '9', 'a'};
    u16(out, w);
    u16(out, h);
    out.push_back(0xF7); // global colour table of 256 entries
    out.push_back(0);
    out.push_back(0);
    for (int k = 0; k < 256; ++k) {
        const QRgb c = k < static_cast<int>(paleta.size()) ? paleta[static_cast<std::size_t>(k)] : 0;
        out.push_back(static_cast<std::uint8_t>(qRed(c)));
        out.push_back(static_cast<std::uint8_t>(qGreen(c)));
        out.push_back(static_cast<std::uint8_t>(qBlue(c)));
    }
    // Graphic control extension: index 0 is transparent.
    for (std::uint8_t b : {0x21, 0xF9, 0x04, 0x01, 0x00, 0x00, 0x00, 0x00})
        out.push_back(b);
    out.push_back(0x2C);
    u16(out, 0);
    u16(out, 0);
    u16(out, w);
    u16(out, h);
    out.push_back(0);
    // Minimum code size 8 makes the clear code 256, the end code 257 and the first code width 9
    // bits.
    out.push_back(8); // minimum code size

    constexpr unsigned limpa = 256, fim = 257;
    bits_lzw bits;
    int desde_limpeza = 0;
    bits.escreve(limpa, 9);
    for (int p : pixels) {
        // After a clear the decoder's table starts at 258 and gains about one entry per code, so
        // 250 codes keep it below 512 and the width at 9 bits.
        if (desde_limpeza == 250) {
            bits.escreve(limpa, 9);
            desde_limpeza = 0;
        }
        bits.escreve(static_cast<unsigned>(p), 9);
        ++desde_limpeza;
    }
    bits.escreve(fim, 9);
    const std::vector<std::uint8_t> dados = bits.fecha();
    // Example: 300 pixels give 303 codes (two clears and the end code), which is 2727 bits or 341
    // bytes, sent as sub-blocks of 255 and 86 bytes, each after its length byte.
    for (std::size_t i = 0; i < dados.size(); i += 255) {
        const std::size_t n = std::min<std::size_t>(255, dados.size() - i);
        out.push_back(static_cast<std::uint8_t>(n));
        out.insert(out.end(), dados.begin() + static_cast<std::ptrdiff_t>(i),
                   dados.begin() + static_cast<std::ptrdiff_t>(i + n));
    }
    out.push_back(0);
    out.push_back(0x3B);

    std::ofstream f(caminho, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    // The stream converts to false if opening or writing failed.
    return static_cast<bool>(f);
}
