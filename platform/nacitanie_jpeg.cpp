// The JPEG background through libjpeg. libjpeg reports errors by calling error_exit, which by
// default ends the process; ours jumps back here instead. Warnings (a truncated file is only a
// warning to libjpeg, which pads it with grey) count as errors too: a damaged picture is refused.

#include <csetjmp>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>

#include "platform/chyba_obrazka.h"
#include "platform/nacitanie.h"

namespace {

struct ChybaJpeg {
  jpeg_error_mgr zaklad;  // first, so libjpeg's pointer to it is a pointer to the whole
  std::jmp_buf navrat;
  char sprava[JMSG_LENGTH_MAX];
};

[[noreturn]] void chybaKoniec(j_common_ptr cinfo) {
  auto* chyba = reinterpret_cast<ChybaJpeg*>(cinfo->err);
  (*cinfo->err->format_message)(cinfo, chyba->sprava);
  std::longjmp(chyba->navrat, 1);
}

void sprava(j_common_ptr cinfo, int uroven) {
  if (uroven < 0) chybaKoniec(cinfo);  // a warning: corrupt or truncated data
}

// Everything the decoder touches lives here, outside the frame that calls setjmp, so a jump
// back leaves no object half-built and no local with an indeterminate value.
struct Dekodovanie {
  const std::vector<unsigned char>* data = nullptr;
  jpeg_decompress_struct cinfo{};
  ChybaJpeg chyba{};
  QImage obraz;
  const char* odmietnutie = nullptr;  // our own reason to refuse the file
};

// Returns false with a message in d.chyba.sprava or d.odmietnutie when the file is refused.
bool dekoduj(Dekodovanie* d) {
  d->cinfo.err = jpeg_std_error(&d->chyba.zaklad);
  d->chyba.zaklad.error_exit = chybaKoniec;
  d->chyba.zaklad.emit_message = sprava;
  if (setjmp(d->chyba.navrat) != 0) {
    jpeg_destroy_decompress(&d->cinfo);
    return false;
  }
  jpeg_create_decompress(&d->cinfo);
  jpeg_mem_src(&d->cinfo, d->data->data(), static_cast<unsigned long>(d->data->size()));
  jpeg_read_header(&d->cinfo, TRUE);
  if (d->cinfo.image_width > static_cast<JDIMENSION>(najvacsiRozmerObrazka) ||
      d->cinfo.image_height > static_cast<JDIMENSION>(najvacsiRozmerObrazka)) {
    d->odmietnutie = "picture larger than 8192 x 8192";
    jpeg_destroy_decompress(&d->cinfo);
    return false;
  }
  if (d->cinfo.jpeg_color_space != JCS_GRAYSCALE && d->cinfo.jpeg_color_space != JCS_YCbCr &&
      d->cinfo.jpeg_color_space != JCS_RGB) {
    d->odmietnutie = "unsupported colour space (only grey and colour pictures are read)";
    jpeg_destroy_decompress(&d->cinfo);
    return false;
  }
  // libjpeg-turbo writes B, G, R, X: the memory layout of QImage::Format_RGB32.
  d->cinfo.out_color_space = JCS_EXT_BGRX;
  jpeg_start_decompress(&d->cinfo);
  d->obraz = QImage(static_cast<int>(d->cinfo.output_width),
                    static_cast<int>(d->cinfo.output_height), QImage::Format_RGB32);
  if (d->obraz.isNull()) {
    d->odmietnutie = "out of memory";
    jpeg_destroy_decompress(&d->cinfo);
    return false;
  }
  while (d->cinfo.output_scanline < d->cinfo.output_height) {
    JSAMPROW riadok = d->obraz.scanLine(static_cast<int>(d->cinfo.output_scanline));
    jpeg_read_scanlines(&d->cinfo, &riadok, 1);
  }
  jpeg_finish_decompress(&d->cinfo);
  jpeg_destroy_decompress(&d->cinfo);
  return true;
}

}  // namespace

QImage nacitajJpeg(const std::string& subor) {
  std::error_code chyba;
  if (!std::filesystem::exists(subor, chyba)) {
    throw TchybaObrazka("Picture file '" + subor + "' not found");
  }
  std::ifstream vstup(subor, std::ios::binary);
  if (!vstup) throw TchybaObrazka("Cannot open picture file '" + subor + "'");
  const std::vector<unsigned char> data((std::istreambuf_iterator<char>(vstup)),
                                        std::istreambuf_iterator<char>());
  if (vstup.bad()) throw TchybaObrazka("Cannot read picture file '" + subor + "'");
  if (data.empty()) throw TchybaObrazka("Picture file '" + subor + "' is empty");

  Dekodovanie d;
  d.data = &data;
  if (!dekoduj(&d)) {
    const std::string dovod = d.odmietnutie != nullptr ? d.odmietnutie : d.chyba.sprava;
    throw TchybaObrazka("Picture file '" + subor + "' is not a readable JPEG: " + dovod);
  }
  return std::move(d.obraz);
}
