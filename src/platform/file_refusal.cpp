/*
 * Picks the message box text for a read result; max_bytes shows up only in the TooLarge one.
 */
#include "platform/file_refusal.h"

#include "text/cp932.h"

std::string fileRefusalBoxText(TFileRead result, uint64_t max_bytes) {
  switch (result) {
    case TFileRead::Ok:
      return {};
    case TFileRead::Missing:
      return sj("ファイルがありません。");
    case TFileRead::NotRegular:
      return sj("通常のファイルではありません（フォルダー、FIFO、デバイスなど）。");
    case TFileRead::TooLarge:
      return sj("ファイルが大きすぎます（上限 ") + std::to_string(max_bytes) + sj(" バイト）。");
    case TFileRead::Failed:
      // Shares the general text below with values outside the enum.
      break;
  }
  return sj("ファイルを読み込めませんでした。");
}
