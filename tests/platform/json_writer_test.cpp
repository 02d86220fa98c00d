/*
 * Builds one JSON document through chained calls and compares the whole text, so commas, nesting,
 * empty containers and escapes are checked together.
 */
#include "platform/json_writer.h"

#include <gtest/gtest.h>

#include "text/cp932.h"

namespace {

TEST(JsonWriter, PlacesCommasAndEscapes) {
  TJsonWriter j;
  j.beginObject();
  j.field("a", -5);
  j.key("list").beginArray().number(1).beginObject().endObject().beginArray().endArray();
  j.text("x").endArray();
  j.fieldText("quote", "say \"hi\"\\\r\n\t\x01");
  j.fieldCp932("jp", sj("メニュー"));
  j.key("ok").boolean(true);
  j.key("none").null();
  j.endObject();
  EXPECT_EQ(j.str(),
            "{\"a\":-5,\"list\":[1,{},[],\"x\"],\"quote\":\"say \\\"hi\\\"\\\\\\r\\n\\t\\u0001\","
            "\"jp\":\"メニュー\",\"ok\":true,\"none\":null}");
}

}  // namespace
