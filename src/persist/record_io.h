#pragma once

// One record as one block of the body: the fields function (see
// record_codec.h) is called with an encoder to write, with a decoder to read.

#include "persist/graph_file.h"
#include "persist/record_codec.h"

#include <cassert>
#include <cstddef>

namespace curvex {

template <class Fields> void WriteRecord(TGraphFileWriter& writer, [[maybe_unused]] std::size_t size, Fields fields)
{
    TBytes image;
    TRecordEncoder encoder(image);
    fields(encoder);
    assert(image.size() == size);
    writer.WriteBlock(image.data(), image.size());
}

// A refused field is reported as corrupt data; false after the message.
template <class Fields> bool ReadRecord(TGraphFileReader& reader, std::size_t size, Fields fields)
{
    TBytes image(size);
    if (!reader.ReadBlock(image.data(), size))
        return false;
    TRecordDecoder decoder(image.data(), size);
    fields(decoder);
    if (!decoder.Ok()) {
        ReportCorruptFile();
        return false;
    }
    return true;
}

} // namespace curvex
